// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef _WIN32

#include "app/cli/windows_console.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "platform/utf16.h"

namespace linkstow::cli {
namespace {

// The length of the longest start of `bytes` that ends on a whole UTF-8 character, so a
// character that a write cuts in two is kept for the next one.
std::size_t WholeCharacters(std::string_view bytes) {
  std::size_t end = bytes.size();
  // At most three bytes of a character can be waiting for the rest of it.
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t length = 1;
    if (c >= 0xF0) {
      length = 4;
    } else if (c >= 0xE0) {
      length = 3;
    } else if (c >= 0xC0) {
      length = 2;
    }
    if (length > back) end = bytes.size() - back;
    break;
  }
  return end;
}

// A stream buffer that writes to a console window: each line as it ends (and whatever is left
// when the stream is flushed), converted from UTF-8.
class ConsoleBuffer final : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { Write(pending_.size()); }
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    pending_.append(bytes, static_cast<std::size_t>(count));
    const std::size_t lineEnd = pending_.rfind('\n');
    if (lineEnd != std::string::npos && !Write(lineEnd + 1)) return 0;
    return count;
  }

  int sync() override { return Write(WholeCharacters(pending_)) ? 0 : -1; }

 private:
  // Writes the first `length` bytes of what is pending; false when the console refuses them.
  bool Write(std::size_t length) {
    if (length == 0) return true;
    const std::wstring wide = text::ToWide(std::string_view(pending_).substr(0, length));
    pending_.erase(0, length);
    std::size_t done = 0;
    while (done < wide.size()) {
      DWORD written = 0;
      const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
      if (!WriteConsoleW(console_, wide.data() + done, chunk, &written, nullptr) || written == 0)
        return false;
      done += written;
    }
    return true;
  }

  HANDLE console_;
  std::string pending_;
};

// The console behind a standard handle, or null when it is a file, a pipe or nothing.
HANDLE ConsoleOf(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  return handle;
}

}  // namespace

std::vector<std::string> WideArguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(text::FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

struct ConsoleOutput::Streams {
  std::unique_ptr<ConsoleBuffer> out;
  std::unique_ptr<ConsoleBuffer> err;
  std::streambuf* oldOut = nullptr;
  std::streambuf* oldErr = nullptr;
};

ConsoleOutput::ConsoleOutput() : streams_(std::make_unique<Streams>()) {
  if (HANDLE console = ConsoleOf(STD_OUTPUT_HANDLE)) {
    std::cout.flush();
    streams_->out = std::make_unique<ConsoleBuffer>(console);
    streams_->oldOut = std::cout.rdbuf(streams_->out.get());
  }
  if (HANDLE console = ConsoleOf(STD_ERROR_HANDLE)) {
    std::cerr.flush();
    streams_->err = std::make_unique<ConsoleBuffer>(console);
    streams_->oldErr = std::cerr.rdbuf(streams_->err.get());
  }
}

ConsoleOutput::~ConsoleOutput() {
  if (streams_->oldOut != nullptr) {
    std::cout.flush();
    std::cout.rdbuf(streams_->oldOut);
  }
  if (streams_->oldErr != nullptr) {
    std::cerr.flush();
    std::cerr.rdbuf(streams_->oldErr);
  }
}

}  // namespace linkstow::cli

#endif
