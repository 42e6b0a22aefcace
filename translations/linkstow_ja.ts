<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Console</name>
    <message>
        <source>Use J-Pilot&apos;s backups in DIR (default: $JPILOT_HOME/.jpilot, else ~/.jpilot) for this run</source>
        <translation>この実行では DIR にある J-Pilot のバックアップを使う（既定：$JPILOT_HOME/.jpilot、なければ ~/.jpilot）</translation>
    </message>
    <message>
        <source>Use the folder of backups DIR (pilot-xfer&apos;s -b/-s/-u) for this run</source>
        <translation>この実行ではバックアップフォルダー DIR を使う（pilot-xfer の -b/-s/-u）</translation>
    </message>
    <message>
        <source>--backup-folder needs a folder.</source>
        <translation>--backup-folder にはフォルダーの指定が必要です。</translation>
    </message>
    <message>
        <source>--jpilot without a folder needs $HOME or $JPILOT_HOME to be set.</source>
        <translation>フォルダーを指定しない --jpilot には、$HOME か $JPILOT_HOME の設定が必要です。</translation>
    </message>
    <message>
        <source>The handheld&apos;s character set, for this run: %1 (or the code page&apos;s number). Default: the setting LSW-HandheldCodePage, else windows-1252</source>
        <translation>この実行で使うハンドヘルドの文字セット：%1（またはコードページ番号）。既定：設定 LSW-HandheldCodePage、なければ windows-1252</translation>
    </message>
    <message>
        <source>no character set &quot;%1&quot;; the sets are %2</source>
        <translation>文字セット「%1」はありません。使える文字セット：%2</translation>
    </message>
    <message>
        <source>Print a bookmark database as JSON</source>
        <translation>ブックマークのデータベースを JSON で出力する</translation>
    </message>
    <message>
        <source>The bookmark database (a .PDB file)</source>
        <translation>ブックマークのデータベース（.PDB ファイル）</translation>
    </message>
    <message>
        <source>Print the header report that the Info button shows</source>
        <translation>「Info」ボタンが表示するヘッダーのレポートを出力する</translation>
    </message>
    <message>
        <source>Load a bookmark database and write it back as &quot;Update Bookmarks&quot; does. Each message is printed.</source>
        <translation>ブックマークのデータベースを読み込み、「Update Bookmarks」と同じように書き戻す。メッセージはすべて出力します。</translation>
    </message>
    <message>
        <source>Print the computer tree built from a Favorites folder, as JSON</source>
        <translation>お気に入りフォルダーから作ったコンピューターのツリーを JSON で出力する</translation>
    </message>
    <message>
        <source>The Favorites folder</source>
        <translation>お気に入りフォルダー</translation>
    </message>
    <message>
        <source>Print the address that an Internet shortcut file holds</source>
        <translation>インターネット ショートカット ファイルのアドレスを出力する</translation>
    </message>
    <message>
        <source>The shortcut file</source>
        <translation>ショートカット ファイル</translation>
    </message>
    <message>
        <source>No backup of your handheld was found, so there is no database to look for versions of. Choose one with --jpilot, --backup-folder or --database.</source>
        <translation>ハンドヘルドのバックアップが見つからないため、バージョンを探すデータベースがありません。--jpilot、--backup-folder または --database で指定してください。</translation>
    </message>
    <message>
        <source>The bookmark database (a .PDB file) instead</source>
        <translation>代わりに使うブックマークのデータベース（.PDB ファイル）</translation>
    </message>
    <message>
        <source>Print the versions kept of the bookmark database in effect, newest first, as JSON: each one&apos;s id, when it was kept and how many links it holds</source>
        <translation>使用中のブックマークデータベースの保存バージョンを新しい順に JSON で出力する：それぞれの ID、保存日時、リンクの数</translation>
    </message>
    <message>
        <source>Put a kept version of the bookmark database back as &quot;Update Bookmarks&quot; writes it, handing it on as the backup&apos;s layout says; the version it replaces is kept too. Each message is printed.</source>
        <translation>保存してあるバージョンのブックマークデータベースを「Update Bookmarks」と同じように書き戻し、バックアップの形式に従って引き渡す。置き換えられるバージョンも保存します。メッセージはすべて出力します。</translation>
    </message>
    <message>
        <source>The version&apos;s id, as history prints it</source>
        <translation>history が出力するバージョンの ID</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so nothing was imported</source>
        <translation>ブックマークのデータベースを読み込めなかったため、何もインポートしませんでした</translation>
    </message>
    <message>
        <source>the bookmark database was not written, so nothing was imported</source>
        <translation>ブックマークのデータベースを書き込めなかったため、何もインポートしませんでした</translation>
    </message>
    <message>
        <source>Write the computer tree of a Favorites folder, or the handheld tree of a bookmark database, as the bookmark HTML file browsers import</source>
        <translation>お気に入りフォルダーのコンピューターのツリー、またはブックマークデータベースのハンドヘルドのツリーを、ブラウザーが読み込めるブックマーク HTML ファイルとして書き出す</translation>
    </message>
    <message>
        <source>The file to write (else standard output)</source>
        <translation>書き出すファイル（指定しなければ標準出力）</translation>
    </message>
    <message>
        <source>Read a bookmark HTML file into a new folder of a Favorites folder, or into one folder of a bookmark database; prints what was imported and what was left out, as JSON</source>
        <translation>ブックマーク HTML ファイルを、お気に入りフォルダーの新しいフォルダーか、ブックマークデータベースの 1 つのフォルダーに読み込む。インポートしたものと除外したものを JSON で出力します</translation>
    </message>
    <message>
        <source>The bookmark HTML file</source>
        <translation>ブックマーク HTML ファイル</translation>
    </message>
    <message>
        <source>The Favorites folder to import into</source>
        <translation>インポート先のお気に入りフォルダー</translation>
    </message>
    <message>
        <source>The new folder&apos;s name (the default names the file and the date); with --into, the handheld folder&apos;s new name</source>
        <translation>新しいフォルダーの名前（既定ではファイル名と日付）。--into と一緒に使うと、ハンドヘルドのフォルダーの新しい名前</translation>
    </message>
    <message>
        <source>The bookmark database to import into, written back as &quot;Update Bookmarks&quot; writes it</source>
        <translation>インポート先のブックマークデータベース。「Update Bookmarks」と同じように書き戻します</translation>
    </message>
    <message>
        <source>The handheld folder, 1 to 10</source>
        <translation>ハンドヘルドのフォルダー（1～10）</translation>
    </message>
    <message>
        <source>Print the report of the import as it would be, and write nothing</source>
        <translation>インポートした場合のレポートを出力し、何も書き込まない</translation>
    </message>
    <message>
        <source>The settings file that stands in for the registry</source>
        <translation>レジストリの代わりに使う設定ファイル</translation>
    </message>
    <message>
        <source>Print this help, or a command&apos;s help</source>
        <translation>このヘルプ、またはコマンドのヘルプを出力する</translation>
    </message>
    <message>
        <source>The command to describe</source>
        <translation>説明するコマンド</translation>
    </message>
    <message>
        <source>linkstow-cli: the console companion of Linkstow, which moves web bookmarks between a PC&apos;s Favorites folder and a Palm OS handheld&apos;s bookmark database.</source>
        <translation>linkstow-cli：Linkstow のコンソール版。PC のお気に入りフォルダーと Palm OS ハンドヘルドのブックマークデータベースとの間で Web のブックマークを移します。</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>このヘルプを出力して終了する</translation>
    </message>
    <message>
        <source>Print the places start-up finds, as JSON</source>
        <translation>起動時に見つかる場所を JSON で出力する</translation>
    </message>
    <message>
        <source>Print the HotSync users as the &quot;User:&quot; box holds them, as JSON</source>
        <translation>「User:」ボックスにある HotSync ユーザーを JSON で出力する</translation>
    </message>
    <message>
        <source>The user file (default: the HotSync desktop folder&apos;s users.dat)</source>
        <translation>ユーザーファイル（既定：HotSync デスクトップのフォルダーにある users.dat）</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to synchronize</source>
        <translation>ブックマークのデータベースを読み込めなかったため、同期するものがありません</translation>
    </message>
    <message numerus="yes">
        <source>%n links could not be written to the computer</source>
        <comment>%n link could not be written to the computer</comment>
        <translation>
            <numerusform>%n 件のリンクをコンピューターに書き込めませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs start-up as the window does, then &quot;Synchronize&quot;: copies every handheld link that its &quot;Links 01&quot; ... &quot;Links 10&quot; folder lacks. Each message is printed.</source>
        <translation>ウィンドウと同じように起動処理を行ってから「Synchronize」を実行する：ハンドヘルドのリンクのうち、対応する「Links 01」～「Links 10」フォルダーにないものをすべてコピーします。メッセージはすべて出力します。</translation>
    </message>
    <message>
        <source>Answer Yes to the duplicate-title warning</source>
        <translation>重複タイトルの警告に「はい」と答える</translation>
    </message>
    <message>
        <source>Answer No to the duplicate-title warning (the default)</source>
        <translation>重複タイトルの警告に「いいえ」と答える（既定）</translation>
    </message>
    <message>
        <source>Print what Synchronize would copy (with each link&apos;s new file) and skip (with the reason), as JSON, and write nothing</source>
        <translation>「Synchronize」がコピーするもの（各リンクの新しいファイル付き）と除外するもの（理由付き）を JSON で出力し、何も書き込まない</translation>
    </message>
    <message>
        <source>Load the bookmark database of the backup in effect and write it back as &quot;Update Bookmarks&quot; does, handing it on as the backup&apos;s layout says (J-Pilot&apos;s install list, the pilot-xfer command). Each message is printed.</source>
        <translation>使用中のバックアップのブックマークデータベースを読み込み、「Update Bookmarks」と同じように書き戻して、バックアップの形式に従って引き渡す（J-Pilot のインストールリスト、pilot-xfer のコマンド）。メッセージはすべて出力します。</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to write</source>
        <translation>ブックマークのデータベースを読み込めなかったため、書き込むものがありません</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」を作成できません：%2</translation>
    </message>
    <message>
        <source>Cannot delete &quot;%1&quot;: %2</source>
        <translation>「%1」を削除できません：%2</translation>
    </message>
    <message>
        <source>Cannot delete the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」を削除できません：%2</translation>
    </message>
    <message>
        <source>Cannot follow the link &quot;%1&quot;: %2</source>
        <translation>リンク「%1」をたどれません：%2</translation>
    </message>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」の内容を読み取れません：%2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>「%1」をロックできません：%2</translation>
    </message>
    <message>
        <source>Cannot look at &quot;%1&quot;: %2</source>
        <translation>「%1」を調べられません：%2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>「%1」を置き換えられません：%2</translation>
    </message>
    <message>
        <source>Cannot set the modification time of &quot;%1&quot;: %2</source>
        <translation>「%1」の更新日時を設定できません：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: the file is read-only</source>
        <translation>「%1」を置き換えられません：ファイルは読み取り専用です</translation>
    </message>
</context>
<context>
    <name>Handheld database</name>
    <message>
        <source>The Bookmarks database does not exist for this user: %1<byte value="xd"/>
%2</source>
        <translation>このユーザーのブックマークデータベースがありません：%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>HotSync folder</source>
        <translation>HotSync フォルダー</translation>
    </message>
    <message>
        <source>Backup folder (pilot-xfer)</source>
        <translation>バックアップフォルダー（pilot-xfer）</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <translation>自動的に検出</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>日本語（Shift-JIS）</translation>
    </message>
    <message>
        <source>Chinese, Simplified (GB2312/GBK)</source>
        <translation>簡体字中国語（GB2312/GBK）</translation>
    </message>
    <message>
        <source>Chinese, Traditional (Big5)</source>
        <translation>繁体字中国語（Big5）</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>中央ヨーロッパ言語（Windows-1250）</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>キリル文字（Windows-1251）</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>ギリシャ語（Windows-1253）</translation>
    </message>
    <message>
        <source>Western European and American (Windows-1252)</source>
        <translation>西ヨーロッパ言語・南北アメリカ（Windows-1252）</translation>
    </message>
    <message>
        <source>No titles to show: no bookmark database was found.</source>
        <translation>表示するタイトルがありません：ブックマークのデータベースが見つかりませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a title in a list</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>The first titles read so: %1</source>
        <translation>先頭のタイトルは次のように表示されます：%1</translation>
    </message>
    <message>
        <source>The database file chosen is used: %1</source>
        <translation>選択したデータベースファイルを使用します：%1</translation>
    </message>
    <message>
        <source>The database file does not exist: %1</source>
        <translation>データベースファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>No backup was found.</source>
        <translation>バックアップが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No folder is named.</source>
        <translation>フォルダーが指定されていません。</translation>
    </message>
    <message>
        <source>No bookmark database was found in %1</source>
        <translation>%1 にブックマークのデータベースが見つかりませんでした</translation>
    </message>
    <message>
        <source>Bookmark database found: %1</source>
        <translation>ブックマークのデータベースが見つかりました：%1</translation>
    </message>
    <message>
        <source>The Favorites folder does not exist: %1</source>
        <translation>お気に入りフォルダーが存在しません：%1</translation>
    </message>
    <message>
        <source>Name the backup folder that holds the pilot-xfer backups.</source>
        <translation>pilot-xfer のバックアップがあるバックアップフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>The backup folder does not exist: %1</source>
        <translation>バックアップフォルダーが存在しません：%1</translation>
    </message>
    <message>
        <source>The bookmark database file does not exist: %1</source>
        <translation>ブックマークのデータベースファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>The number of versions to keep cannot be less than 0.</source>
        <translation>保存するバージョンの数を 0 未満にすることはできません。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Choose the Favorites Folder</source>
        <translation>お気に入りフォルダーの選択</translation>
    </message>
    <message>
        <source>Choose the Backup Folder</source>
        <translation>バックアップフォルダーの選択</translation>
    </message>
    <message>
        <source>The setting &quot;LSW-HandheldCodePage&quot; holds &quot;%1&quot;, which names no character set Linkstow knows; it knows %2.</source>
        <translation>設定「LSW-HandheldCodePage」の値「%1」は、Linkstow が扱える文字セットではありません。扱える文字セット：%2。</translation>
    </message>
</context>
<context>
    <name>Settings file</name>
    <message>
        <source>Settings live in the Windows registry, or in the settings file named by --registry FILE or by the environment variable LINKSTOW_REGISTRY.</source>
        <translation>設定は Windows のレジストリ、または --registry FILE か環境変数 LINKSTOW_REGISTRY で指定した設定ファイルにあります。</translation>
    </message>
    <message>
        <source>Settings live in the settings file named by --registry FILE, else by the environment variable LINKSTOW_REGISTRY, else in $XDG_CONFIG_HOME/linkstow/registry.reg (~/.config/linkstow/registry.reg when XDG_CONFIG_HOME is unset).</source>
        <translation>設定は --registry FILE で指定した設定ファイル、なければ環境変数 LINKSTOW_REGISTRY で指定したファイル、なければ $XDG_CONFIG_HOME/linkstow/registry.reg（XDG_CONFIG_HOME が未設定なら ~/.config/linkstow/registry.reg）にあります。</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>%1 The handheld&apos;s texts are read as Windows-1252.</source>
        <translation>%1 ハンドヘルドのテキストは Windows-1252 として読み込みます。</translation>
    </message>
    <message>
        <source>No backup of your handheld was found. Choose where your backups are in File &gt; Settings..., and the handheld&apos;s bookmarks will load.</source>
        <translation>ハンドヘルドのバックアップが見つかりませんでした。「File &gt; Settings...」でバックアップの場所を選ぶと、ハンドヘルドのブックマークが読み込まれます。</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Bookmark %1: %2</source>
        <translation>ブックマーク %1：%2</translation>
    </message>
    <message>
        <source>We advise you to rename duplicate title links (even though URL links are different) on your Palm device to avoid conflicts during synchronization.  Are you sure you want to continue?</source>
        <translation>同期時の競合を避けるため、タイトルが重複しているリンクは（URL が異なっていても）Palm デバイス上で名前を変えることをお勧めします。続行しますか？</translation>
    </message>
    <message>
        <source>Bookmark %1: %2 (%3)</source>
        <translation>ブックマーク %1：%2（%3）</translation>
    </message>
    <message>
        <source>These links were not copied to the computer:</source>
        <translation>次のリンクはコンピューターにコピーされませんでした：</translation>
    </message>
    <message>
        <source>These links could not be written to the computer, so they are not there:</source>
        <translation>次のリンクはコンピューターに書き込めなかったため、コンピューターにはありません：</translation>
    </message>
    <message>
        <source>Links Synchronized.</source>
        <translation>リンクを同期しました。</translation>
    </message>
    <message>
        <source>Synchronize was cancelled. Links copied to the computer before then: %1.</source>
        <translation>同期を中止しました。それまでにコンピューターへコピーしたリンク：%1 件。</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::SettingsWindow</name>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>&amp;Favorites folder:</source>
        <translation>お気に入りフォルダー(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Backups made by:</source>
        <translation>バックアップの作成元(&amp;B)：</translation>
    </message>
    <message>
        <source>Backup f&amp;older:</source>
        <translation>バックアップフォルダー(&amp;O)：</translation>
    </message>
    <message>
        <source>the backup&apos;s own bookmark database</source>
        <translation>バックアップ自身のブックマークデータベース</translation>
    </message>
    <message>
        <source>Bookmark &amp;database:</source>
        <translation>ブックマークのデータベース(&amp;D)：</translation>
    </message>
    <message>
        <source>pilot-xfer &amp;port:</source>
        <translation>pilot-xfer のポート(&amp;P)：</translation>
    </message>
    <message>
        <source>none (no safety net)</source>
        <translation>なし（安全策なし）</translation>
    </message>
    <message>
        <source>&amp;Versions of the database kept:</source>
        <translation>データベースの保存バージョン数(&amp;V)：</translation>
    </message>
    <message>
        <source>C&amp;haracter set of the handheld:</source>
        <translation>ハンドヘルドの文字セット(&amp;H)：</translation>
    </message>
</context>
</TS>
