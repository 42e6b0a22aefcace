<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>About </source>
        <translation>バージョン情報 </translation>
    </message>
    <message>
        <source>Import your favorite internet links from your PC to your handheld device and vice versa.  No more copying down, memorizing long URL links, or juggling your links through e-mail just to visit your favorite websites.  With the Linkstow, you can synchronize your website links from your handheld to your PC with just a click of a button!</source>
        <translation>お気に入りのインターネットのリンクを PC からハンドヘルドへ、またハンドヘルドから PC へ取り込めます。よく見るウェブサイトを開くために、長い URL を書き写したり覚えたり、メールでリンクをやり取りしたりする必要はもうありません。Linkstow なら、ハンドヘルドのリンクをボタン 1 つで PC と同期できます！</translation>
    </message>
    <message>
        <source>Visit our website for support and FAQ:</source>
        <translation>サポートと FAQ はウェブサイトをご覧ください：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>データベースのパス：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>システム情報は現在利用できません。</translation>
    </message>
    <message>
        <source>Specify Bookmark Database Path</source>
        <translation>ブックマークデータベースの指定</translation>
    </message>
    <message>
        <source>Bookmark Database</source>
        <translation>ブックマークデータベース</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Backup folder: %1</source>
        <translation>バックアップフォルダー：%1</translation>
    </message>
    <message>
        <source>No bookmark database was found in &quot;%1&quot;: it holds no file named &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot; (in any letter case).</source>
        <translation>「%1」にブックマークデータベースが見つかりませんでした：「%2」、「%3」、「%4」という名前のファイル（大文字と小文字は区別しません）がありません。</translation>
    </message>
    <message>
        <source>No bookmark database was found in &quot;%1&quot; or &quot;%2&quot;: neither holds a file named &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot; (in any letter case).</source>
        <translation>「%1」にも「%2」にもブックマークデータベースが見つかりませんでした：どちらにも「%3」、「%4」、「%5」という名前のファイル（大文字と小文字は区別しません）がありません。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the folders of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a folder in a list</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>No bookmark database was found in %1 or &quot;%2&quot;: none of them holds a file named &quot;%3&quot;, &quot;%4&quot; or &quot;%5&quot; (in any letter case).</source>
        <translation>%1、「%2」のどれにもブックマークデータベースが見つかりませんでした：どこにも「%3」、「%4」、「%5」という名前のファイル（大文字と小文字は区別しません）がありません。</translation>
    </message>
    <message>
        <source>Cannot read the HotSync user list &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>HotSync のユーザー一覧「%1」を読み込めません：フォルダー「%2」がありません。</translation>
    </message>
    <message>
        <source>J-Pilot: %1</source>
        <translation>J-Pilot：%1</translation>
    </message>
    <message>
        <source>The HotSync user list &quot;%1&quot; is damaged: its class name has the negative length %2.</source>
        <translation>HotSync のユーザー一覧「%1」は壊れています：クラス名の長さが負の値 %2 です。</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>Keep the settings in the registry file FILE.</source>
        <translation>設定をレジストリファイル FILE に保存します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Moves web bookmarks between the Favorites folder and a Palm OS handheld&apos;s bookmark database.</source>
        <translation>お気に入りフォルダーと Palm OS ハンドヘルドのブックマークデータベースとの間でウェブのブックマークを移します。</translation>
    </message>
    <message>
        <source>A bookmark database to open for this run, as if chosen with Browse.</source>
        <translation>今回の実行で開くブックマークデータベース（「参照」で選んだ場合と同じ扱い）。</translation>
    </message>
    <message>
        <source>give at most one bookmark database FILE.</source>
        <translation>ブックマークデータベース FILE は 1 つだけ指定してください。</translation>
    </message>
</context>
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
        <translation>「情報」ボタンが表示するヘッダーのレポートを出力する</translation>
    </message>
    <message>
        <source>Load a bookmark database and write it back as &quot;Update Bookmarks&quot; does. Each message is printed.</source>
        <translation>ブックマークのデータベースを読み込み、「ブックマークの更新」と同じように書き戻す。メッセージはすべて出力します。</translation>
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
        <translation>保存してあるバージョンのブックマークデータベースを「ブックマークの更新」と同じように書き戻し、バックアップの形式に従って引き渡す。置き換えられるバージョンも保存します。メッセージはすべて出力します。</translation>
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
        <translation>インポート先のブックマークデータベース。「ブックマークの更新」と同じように書き戻します</translation>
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
        <translation>「ユーザー：」ボックスにある HotSync ユーザーを JSON で出力する</translation>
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
        <translation>ウィンドウと同じように起動処理を行ってから「同期」を実行する：ハンドヘルドのリンクのうち、対応する「Links 01」～「Links 10」フォルダーにないものをすべてコピーします。メッセージはすべて出力します。</translation>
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
        <translation>「同期」がコピーするもの（各リンクの新しいファイル付き）と除外するもの（理由付き）を JSON で出力し、何も書き込まない</translation>
    </message>
    <message>
        <source>Load the bookmark database of the backup in effect and write it back as &quot;Update Bookmarks&quot; does, handing it on as the backup&apos;s layout says (J-Pilot&apos;s install list, the pilot-xfer command). Each message is printed.</source>
        <translation>使用中のバックアップのブックマークデータベースを読み込み、「ブックマークの更新」と同じように書き戻して、バックアップの形式に従って引き渡す（J-Pilot のインストールリスト、pilot-xfer のコマンド）。メッセージはすべて出力します。</translation>
    </message>
    <message>
        <source>no bookmark database was loaded, so there is nothing to write</source>
        <translation>ブックマークのデータベースを読み込めなかったため、書き込むものがありません</translation>
    </message>
    <message>
        <source>This build of Linkstow reads no Firefox bookmarks (it is built without SQLite). Export them from Firefox as an HTML file and import that with import-html.</source>
        <translation>このビルドの Linkstow は Firefox のブックマークを読み込めません（SQLite なしでビルドされています）。Firefox から HTML ファイルとしてエクスポートし、import-html でインポートしてください。</translation>
    </message>
    <message>
        <source>prints the profiles found and takes no destination</source>
        <translation>見つかったプロファイルを出力するだけで、インポート先は指定できません</translation>
    </message>
    <message>
        <source>give exactly one of --dump, --favorites DIR or --database DB --into N</source>
        <translation>--dump、--favorites DIR、--database DB --into N のどれか 1 つだけを指定してください</translation>
    </message>
    <message>
        <source>Import the bookmarks of a browser&apos;s own store (Firefox&apos;s places.sqlite, the Bookmarks file of Chromium, Chrome or Edge) into a Favorites folder or a handheld folder, with a JSON report; --list prints the browser profiles found on this machine</source>
        <translation>ブラウザー自身のストア（Firefox の places.sqlite、Chromium・Chrome・Edge の Bookmarks ファイル）のブックマークを、お気に入りフォルダーまたはハンドヘルドのフォルダーにインポートし、JSON のレポートを出力する。--list はこのマシンで見つかったブラウザーのプロファイルを出力する</translation>
    </message>
    <message>
        <source>source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Where the bookmarks come from</source>
        <translation>ブックマークの読み込み元</translation>
    </message>
    <message>
        <source>A Firefox profile folder (it holds places.sqlite)</source>
        <translation>Firefox のプロファイルフォルダー（places.sqlite を含む）</translation>
    </message>
    <message>
        <source>The Bookmarks file of a Chromium, Chrome or Edge profile</source>
        <translation>Chromium・Chrome・Edge のプロファイルの Bookmarks ファイル</translation>
    </message>
    <message>
        <source>Print the browser profiles found on this machine, as JSON</source>
        <translation>このマシンで見つかったブラウザーのプロファイルを JSON で出力する</translation>
    </message>
    <message>
        <source>Print the bookmarks read, as JSON, and import nothing</source>
        <translation>読み込んだブックマークを JSON で出力し、何もインポートしない</translation>
    </message>
    <message>
        <source>Import into a new folder of this Favorites folder</source>
        <translation>このお気に入りフォルダーの新しいフォルダーにインポートする</translation>
    </message>
    <message>
        <source>The new folder&apos;s name (the default names the browser and the date)</source>
        <translation>新しいフォルダーの名前（既定はブラウザー名と日付）</translation>
    </message>
    <message>
        <source>Import into this bookmark database (a .PDB file)</source>
        <translation>このブックマークデータベース（.PDB ファイル）にインポートする</translation>
    </message>
    <message>
        <source>The handheld folder to fill, 1 to 10</source>
        <translation>入れる先のハンドヘルドのフォルダー（1～10）</translation>
    </message>
    <message>
        <source>Print the links whose title or address holds TEXT (letter case and accents do not count), with their folders, as JSON</source>
        <translation>タイトルまたはアドレスに TEXT を含むリンクを、フォルダーとともに JSON で出力する（大文字と小文字、アクセントは区別しない）</translation>
    </message>
    <message>
        <source>The text to look for</source>
        <translation>探すテキスト</translation>
    </message>
    <message>
        <source>Print the shortcuts of a Favorites folder that lead to the same address, and those that hold no address, as JSON</source>
        <translation>お気に入りフォルダーのショートカットのうち、同じアドレスを指すものとアドレスのないものを JSON で出力する</translation>
    </message>
    <message>
        <source>No bookmark database was loaded from &quot;%1&quot;, so nothing was imported.</source>
        <translation>「%1」からブックマークデータベースを読み込めなかったため、何もインポートしていません。</translation>
    </message>
    <message>
        <source>The bookmark database &quot;%1&quot; was not written, so nothing was imported.</source>
        <translation>ブックマークデータベース「%1」を書き込まなかったため、何もインポートしていません。</translation>
    </message>
    <message>
        <source>linkstow-cli: name one of the commands %1.
</source>
        <translation>linkstow-cli：次のコマンドのどれかを指定してください：%1。
</translation>
    </message>
    <message>
        <source>linkstow-cli: there is no command &quot;%1&quot;; the commands are %2.
</source>
        <translation>linkstow-cli：コマンド「%1」はありません。コマンドは %2 です。
</translation>
    </message>
    <message>
        <source>Run with --help for more information.
</source>
        <translation>詳しくは --help を付けて実行してください。
</translation>
    </message>
    <message>
        <source>Usage</source>
        <comment>the heading of the help&apos;s command line</comment>
        <translation>使い方</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>in the help&apos;s command line</comment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <comment>in the help&apos;s command line</comment>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <comment>in the help&apos;s command line</comment>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Positionals</source>
        <comment>the heading of the help&apos;s arguments</comment>
        <translation>引数</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <comment>an option that must be given</comment>
        <translation>必須</translation>
    </message>
    <message>
        <source>Needs</source>
        <comment>the options an option goes with</comment>
        <translation>必要</translation>
    </message>
    <message>
        <source>Excludes</source>
        <comment>the options an option cannot go with</comment>
        <translation>併用不可</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>the heading of the help&apos;s options</comment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <comment>the heading of the help&apos;s commands</comment>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>linkstow-cli: cannot write to standard output: %1
</source>
        <translation>linkstow-cli：標準出力に書き込めません：%1
</translation>
    </message>
    <message>
        <source>linkstow-cli: cannot write to standard output
</source>
        <translation>linkstow-cli：標準出力に書き込めません
</translation>
    </message>
    <message>
        <source>%1 (%2, step %3)</source>
        <comment>a failed write</comment>
        <translation>%1（%2、ステップ %3）</translation>
    </message>
    <message>
        <source>%1 (%2 error %3, step %4)</source>
        <comment>a failed write</comment>
        <translation>%1（%2 エラー %3、ステップ %4）</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>プログラムのバージョン情報を出力して終了する</translation>
    </message>
    <message>
        <source>--favorites or --database is required</source>
        <translation>--favorites または --database が必要です</translation>
    </message>
</context>
<context>
    <name>Copying links</name>
    <message>
        <source>The folder &quot;%1&quot; already holds a link named &quot;%2&quot;. Nothing was copied.</source>
        <translation>フォルダー「%1」には「%2」という名前のリンクが既にあります。何もコピーしていません。</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; was not copied: %2.</source>
        <translation>リンク「%1」はコピーしていません：%2。</translation>
    </message>
    <message>
        <source>The shortcut file &quot;%1&quot; could not be written, so the link was not copied.<byte value="xd"/>
%2</source>
        <translation>ショートカットファイル「%1」を書き込めなかったため、リンクはコピーしていません。<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the following?<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>次の項目を削除してもよろしいですか？<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The shortcut file &quot;%1&quot; could not be deleted.<byte value="xd"/>
%2</source>
        <translation>ショートカットファイル「%1」を削除できませんでした。<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Export Bookmarks</name>
    <message numerus="yes">
        <source>%n links were written to &quot;%1&quot;.</source>
        <comment>%n link was written to &quot;%1&quot;.</comment>
        <translation>
            <numerusform>%n 件のリンクを「%1」に書き込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Exporting</name>
    <message>
        <source>The handheld tree holds no bookmark database to export.</source>
        <translation>ハンドヘルドのツリーにはエクスポートするブックマークデータベースがありません。</translation>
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
    <message numerus="yes">
        <source>Another program is writing &quot;%1&quot;: it was still at it after %n seconds.</source>
        <comment>Another program is writing &quot;%1&quot;: it was still at it after %n second.</comment>
        <translation>
            <numerusform>別のプログラムが「%1」を書き込んでいます：%n 秒たっても終わりませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The new &quot;%1&quot; is in place, but its folder could not be flushed to the disk, so a crash now could bring the old file back: %2</source>
        <translation>新しい「%1」は配置しましたが、フォルダーをディスクに書き出せませんでした。今クラッシュすると古いファイルに戻るおそれがあります：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file</source>
        <translation>「%1」を読み込めません：通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot find a cache folder: no home folder is known.</source>
        <translation>キャッシュフォルダーが見つかりません：ホームフォルダーがわかりません。</translation>
    </message>
    <message>
        <source>Cannot find a data folder: no home folder is known.</source>
        <translation>データフォルダーが見つかりません：ホームフォルダーがわかりません。</translation>
    </message>
    <message>
        <source>Windows error %1</source>
        <translation>Windows エラー %1</translation>
    </message>
    <message>
        <source>%1 (Windows error %2)</source>
        <translation>%1（Windows エラー %2）</translation>
    </message>
    <message>
        <source>the old file could not get its name back and is now &quot;%1&quot;: %2</source>
        <translation>古いファイルの名前を元に戻せず、現在は「%1」という名前です：%2</translation>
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
    <message>
        <source>The Bookmarks database was not written: its present version could not be kept in the history folder &quot;%1&quot; (%2). Make that folder writable, or set &quot;LSW-HistoryVersions&quot; to 0 to write without keeping versions.</source>
        <translation>ブックマークデータベースは書き込んでいません：現在のバージョンを履歴フォルダー「%1」に保管できませんでした（%2）。このフォルダーを書き込み可能にするか、バージョンを保管せずに書き込むには「LSW-HistoryVersions」を 0 にしてください。</translation>
    </message>
    <message>
        <source>The Bookmarks database was not written: there is no history folder to keep its present version in, since no home folder is known. Set &quot;LSW-HistoryVersions&quot; to 0 to write without keeping versions.</source>
        <translation>ブックマークデータベースは書き込んでいません：ホームフォルダーが不明なため、現在のバージョンを保管する履歴フォルダーがありません。バージョンを保管せずに書き込むには「LSW-HistoryVersions」を 0 にしてください。</translation>
    </message>
    <message>
        <source>The Bookmarks database was not written: its present version could not be read to be kept: %1</source>
        <translation>ブックマークデータベースは書き込んでいません：保管のために現在のバージョンを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>The setting &quot;LSW-HistoryVersions&quot; holds &quot;%1&quot;, which is no number of versions to keep (a whole number from 0 on).</source>
        <translation>設定「LSW-HistoryVersions」の値「%1」は、保管するバージョンの数（0 以上の整数）ではありません。</translation>
    </message>
    <message>
        <source>The name of the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」の名前</translation>
    </message>
    <message>
        <source>The title of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>フォルダー「%2」のリンク「%1」のタイトル</translation>
    </message>
    <message>
        <source>The ExtraText of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>フォルダー「%2」のリンク「%1」の ExtraText</translation>
    </message>
    <message>
        <source>The URL of the link &quot;%1&quot; in the folder &quot;%2&quot;</source>
        <translation>フォルダー「%2」のリンク「%1」の URL</translation>
    </message>
    <message>
        <source>%1 holds a zero character, which the handheld&apos;s bookmark database cannot hold.</source>
        <translation>%1にはヌル文字が含まれています。ハンドヘルドのブックマークデータベースには保存できません。</translation>
    </message>
    <message>
        <source>%1 holds the character &quot;%2&quot;, which the handheld&apos;s bookmark database cannot hold.</source>
        <translation>%1には文字「%2」が含まれています。ハンドヘルドのブックマークデータベースには保存できません。</translation>
    </message>
    <message>
        <source>The URL or the ExtraText of the link &quot;%1&quot; in the folder &quot;%2&quot; holds the character U+0001, which would move part of the URL into the ExtraText. Delete the link, then update again.</source>
        <translation>フォルダー「%2」のリンク「%1」の URL または ExtraText に文字 U+0001 が含まれており、URL の一部が ExtraText に移ってしまいます。リンクを削除してから、もう一度更新してください。</translation>
    </message>
    <message>
        <source>The handheld tree holds no database to write.</source>
        <translation>ハンドヘルドのツリーには書き込むデータベースがありません。</translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; holds %n links; a folder of the handheld holds at most %2. Move or delete %3 of them, then update again.</source>
        <comment>The folder &quot;%1&quot; holds %n link; a folder of the handheld holds at most %2. Move or delete %3 of them, then update again.</comment>
        <translation>
            <numerusform>フォルダー「%1」には %n 個のリンクがあります。ハンドヘルドのフォルダーに入るのは最大 %2 個です。そのうち %3 個を移動するか削除してから、もう一度更新してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; changed while the database was written.</source>
        <translation>データベースの書き込み中にリンク「%1」が変わりました。</translation>
    </message>
    <message>
        <source>The new Bookmarks database &quot;%1&quot; is in place, but its modification time could not be set back, so a backup run before the install would bring the handheld&apos;s old copy back over it: %2</source>
        <translation>新しいブックマークデータベース「%1」は配置しましたが、更新日時を元に戻せませんでした。インストール前にバックアップを行うと、ハンドヘルドの古いコピーで上書きされます：%2</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 Nothing was written; try again once it has finished.</source>
        <translation>%1何も書き込んでいません。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The kept version &quot;%1&quot; is damaged: %2.</source>
        <translation>保管されたバージョン「%1」は壊れています：%2。</translation>
    </message>
    <message numerus="yes">
        <source>The Bookmarks database &quot;%1&quot; is damaged: it is %n bytes long, shorter than its %2-byte header.</source>
        <comment>The Bookmarks database &quot;%1&quot; is damaged: it is %n byte long, shorter than its %2-byte header.</comment>
        <translation>
            <numerusform>ブックマークデータベース「%1」は壊れています：長さが %n バイトで、%2 バイトのヘッダーより短くなっています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a bookmark database: %2.</source>
        <translation>ファイル「%1」はブックマークデータベースではありません：%2。</translation>
    </message>
    <message>
        <source>The Bookmarks database &quot;%1&quot; is damaged: %2.</source>
        <translation>ブックマークデータベース「%1」は壊れています：%2。</translation>
    </message>
    <message>
        <source>record %1 of %2</source>
        <translation>レコード %1/%2</translation>
    </message>
    <message numerus="yes">
        <source>it is %n bytes long, shorter than its %1-byte header</source>
        <comment>it is %n byte long, shorter than its %1-byte header</comment>
        <translation>
            <numerusform>長さが %n バイトで、%1 バイトのヘッダーより短くなっています</numerusform>
        </translation>
    </message>
    <message>
        <source>its header marks it as a resource database (an application&apos;s resources), not a database of bookmark records</source>
        <translation>ヘッダーでリソースデータベース（アプリケーションのリソース）と示されており、ブックマークのレコードのデータベースではありません</translation>
    </message>
    <message numerus="yes">
        <source>its record list of %n records ends at byte %1, past the end of the file (%2 bytes)</source>
        <comment>its record list of %n record ends at byte %1, past the end of the file (%2 bytes)</comment>
        <translation>
            <numerusform>%n 件のレコード一覧がバイト %1 で終わっており、ファイルの終わり（%2 バイト）を越えています</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder names end at byte %1, past the end of the file (%2 bytes)</source>
        <translation>フォルダー名がバイト %1 で終わっており、ファイルの終わり（%2 バイト）を越えています</translation>
    </message>
    <message>
        <source>header</source>
        <comment>a part of the file</comment>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>record list</source>
        <comment>a part of the file</comment>
        <translation>レコード一覧</translation>
    </message>
    <message>
        <source>filler before the folder names</source>
        <comment>a part of the file</comment>
        <translation>フォルダー名の前の埋め草</translation>
    </message>
    <message>
        <source>folder names</source>
        <comment>a part of the file</comment>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) points into its %3, but records start after the folder names, at byte %4 or later</source>
        <translation>%1 のオフセット（%2）が%3を指していますが、レコードはフォルダー名の後、バイト %4 以降から始まります</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) lies past the end of the file (%3 bytes)</source>
        <translation>%1 のオフセット（%2）がファイルの終わり（%3 バイト）を越えています</translation>
    </message>
    <message>
        <source>the offset of %1 (%2) is smaller than that of the record before it (%3)</source>
        <translation>%1 のオフセット（%2）が前のレコードのオフセット（%3）より小さくなっています</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %n bytes long, shorter than its %2-byte prefix</source>
        <comment>%1 is %n byte long, shorter than its %2-byte prefix</comment>
        <translation>
            <numerusform>%1 は長さが %n バイトで、%2 バイトの前置部より短くなっています</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has the slot %2, but slots run from 0 to %3</source>
        <translation>%1 のスロットは %2 ですが、スロットは 0 から %3 までです</translation>
    </message>
    <message>
        <source>the title of %1 has no zero byte at its end</source>
        <translation>%1 のタイトルの末尾にヌルバイトがありません</translation>
    </message>
    <message>
        <source>the ExtraText of %1 has no zero byte at its end</source>
        <translation>%1 の ExtraText の末尾にヌルバイトがありません</translation>
    </message>
    <message>
        <source>%1 ends with its ExtraText and holds no URL</source>
        <translation>%1 は ExtraText で終わっており、URL がありません</translation>
    </message>
    <message>
        <source>%1 does not end with the zero byte that closes its URL: it has been cut short</source>
        <translation>%1 は URL を閉じるヌルバイトで終わっていません：途中で切れています</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which ends a text in the bookmark database</source>
        <translation>%1 にヌルバイトが含まれています。ブックマークデータベースではヌルバイトで文字列が終わります</translation>
    </message>
    <message>
        <source>The bookmark database changed while it was read: %1</source>
        <translation>読み込み中にブックマークデータベースが変わりました：%1</translation>
    </message>
    <message>
        <source>A bookmark database holds at most 65535 records, not %1</source>
        <translation>ブックマークデータベースに入るレコードは最大 65535 件で、%1 件は入りません</translation>
    </message>
    <message numerus="yes">
        <source>A bookmark database of %n records was given the marks of %1</source>
        <comment>A bookmark database of %n record was given the marks of %1</comment>
        <translation>
            <numerusform>%n 件のレコードのブックマークデータベースに %1 件分の印が渡されました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name of folder %1 is %n bytes long; the bookmark database holds at most %2</source>
        <comment>The name of folder %1 is %n byte long; the bookmark database holds at most %2</comment>
        <translation>
            <numerusform>フォルダー %1 の名前は %n バイトです。ブックマークデータベースに入るのは最大 %2 バイトです</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of folder %1</source>
        <translation>フォルダー %1 の名前</translation>
    </message>
    <message>
        <source>The bookmarks would make a database of %1 bytes, more than its 32-bit offsets can address</source>
        <translation>ブックマークからできるデータベースは %1 バイトになり、32 ビットのオフセットで指せる大きさを超えます</translation>
    </message>
    <message>
        <source>The bookmark %1 of %2 (its title)</source>
        <translation>ブックマーク %1/%2（タイトル）</translation>
    </message>
    <message>
        <source>The bookmark %1 of %2 (its ExtraText)</source>
        <translation>ブックマーク %1/%2（ExtraText）</translation>
    </message>
    <message>
        <source>The title of a bookmark</source>
        <translation>ブックマークのタイトル</translation>
    </message>
    <message>
        <source>The ExtraText of a bookmark</source>
        <translation>ブックマークの ExtraText</translation>
    </message>
    <message>
        <source>The bookmark database changed while it was read: it is %1 bytes long now, not %2</source>
        <translation>読み込み中にブックマークデータベースが変わりました：長さが %2 バイトではなく %1 バイトになっています</translation>
    </message>
    <message>
        <source>The Bookmarks database does not exist for this user: %1</source>
        <translation>このユーザーのブックマークデータベースはありません：%1</translation>
    </message>
</context>
<context>
    <name>Handing off</name>
    <message>
        <source>HotSync your device to update your Internet Bookmarks.</source>
        <translation>インターネットのブックマークを更新するには、デバイスを HotSync してください。</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
Install it on your handheld with:<byte value="xd"/>
%2<byte value="xd"/>
Do not run a backup or sync (pilot-xfer -b, -s or -u) before that install: it would bring the handheld&apos;s old copy back over your edit.</source>
        <translation>新しいブックマークデータベースを配置しました：<byte value="xd"/>
%1<byte value="xd"/>
次のコマンドでハンドヘルドにインストールしてください：<byte value="xd"/>
%2<byte value="xd"/>
このインストールの前にバックアップや同期（pilot-xfer -b、-s、-u）を行わないでください。ハンドヘルドの古いコピーで編集内容が上書きされます。</translation>
    </message>
    <message>
        <source>Wine could not be started to hand the new Bookmarks database to the HotSync software of the Wine prefix %1. Open it there yourself:<byte value="xd"/>
%2</source>
        <translation>新しいブックマークデータベースを Wine プレフィックス %1 の HotSync ソフトウェアに渡すための Wine を起動できませんでした。そちらでご自分で開いてください：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
It is handed to the HotSync software of the Wine prefix %2 (wine start), as Windows hands it to the HotSync install tool. HotSync your device to update your Internet Bookmarks.</source>
        <translation>新しいブックマークデータベースを配置しました：<byte value="xd"/>
%1<byte value="xd"/>
Windows が HotSync のインストールツールに渡すのと同じように、Wine プレフィックス %2 の HotSync ソフトウェアに渡します（wine start）。インターネットのブックマークを更新するには、デバイスを HotSync してください。</translation>
    </message>
    <message>
        <source>The new Bookmarks database is in place:<byte value="xd"/>
%1<byte value="xd"/>
No HotSync runs on this computer to carry it to your handheld: it must reach the HotSync software on Windows (open it there with the HotSync install tool, or copy it into your HotSync user&apos;s Backup folder), then HotSync your device.</source>
        <translation>新しいブックマークデータベースを配置しました：<byte value="xd"/>
%1<byte value="xd"/>
このコンピューターではハンドヘルドに届ける HotSync が動いていません。Windows の HotSync ソフトウェアに渡してから（そちらで HotSync のインストールツールで開くか、HotSync ユーザーの Backup フォルダーにコピーします）、デバイスを HotSync してください。</translation>
    </message>
    <message>
        <source>The new Bookmarks database &quot;%1&quot; is in place, but it could not be put on J-Pilot&apos;s install list: %2 Install the file with J-Pilot&apos;s Install window before the next sync.</source>
        <translation>新しいブックマークデータベース「%1」は配置しましたが、J-Pilot のインストール一覧に載せられませんでした：%2次の同期の前に、J-Pilot のインストールウィンドウでこのファイルをインストールしてください。</translation>
    </message>
    <message>
        <source>The new Bookmarks database is on J-Pilot&apos;s install list:<byte value="xd"/>
%1<byte value="xd"/>
J-Pilot will install it on your handheld at its next sync.</source>
        <translation>新しいブックマークデータベースを J-Pilot のインストール一覧に載せました：<byte value="xd"/>
%1<byte value="xd"/>
J-Pilot が次の同期でハンドヘルドにインストールします。</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The user guide that comes with Linkstow was not found beside the program in &quot;%1&quot;; reinstall Linkstow to have it back.</source>
        <translation>Linkstow に付属のユーザーガイドが、プログラムと同じ場所「%1」に見つかりません。Linkstow を再インストールすると元に戻ります。</translation>
    </message>
</context>
<context>
    <name>Import and export</name>
    <message numerus="yes">
        <source>%n links were imported into handheld folder &quot;%1&quot;.</source>
        <comment>%n link was imported into handheld folder &quot;%1&quot;.</comment>
        <translation>
            <numerusform>%n 件のリンクをハンドヘルドのフォルダー「%1」にインポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links were imported into the new folder &quot;%1&quot; under Favorites.</source>
        <comment>%n link was imported into the new folder &quot;%1&quot; under Favorites.</comment>
        <translation>
            <numerusform>%n 件のリンクをお気に入りの新しいフォルダー「%1」にインポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The computer tree is empty, so there is nothing to export.</source>
        <translation>コンピューターのツリーが空なので、エクスポートするものがありません。</translation>
    </message>
    <message>
        <source>%1: %2 (default)</source>
        <translation>%1：%2（既定）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>This build of Linkstow cannot read Firefox&apos;s bookmarks (&quot;%1&quot;). Export them from Firefox as an HTML file and import that file.</source>
        <translation>このビルドの Linkstow は Firefox のブックマーク（「%1」）を読み込めません。Firefox から HTML ファイルとしてエクスポートし、そのファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no bookmarks, so nothing was imported.</source>
        <translation>「%1」にはブックマークがないため、何もインポートしませんでした。</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1（%2/%3）</translation>
    </message>
    <message>
        <source>The computer tree shows no Favorites folder to import into, so nothing was imported.</source>
        <translation>コンピューターのツリーにインポート先のお気に入りフォルダーがないため、何もインポートしませんでした。</translation>
    </message>
    <message>
        <source>The import was cancelled. Nothing was imported.</source>
        <translation>インポートは取り消されました。何もインポートしていません。</translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation>インポートしなかったもの：</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: %3</source>
        <translation>%1 &lt;%2&gt;：%3</translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The %n links imported before then are in handheld folder &quot;%1&quot;.</source>
        <comment>The import was cancelled. The link imported before then is in handheld folder &quot;%1&quot;.</comment>
        <translation>
            <numerusform>インポートは取り消されました。それまでにインポートした %n 件のリンクはハンドヘルドのフォルダー「%1」にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. The %n links imported before then are in the new folder &quot;%1&quot; under Favorites.</source>
        <comment>The import was cancelled. The link imported before then is in the new folder &quot;%1&quot; under Favorites.</comment>
        <translation>
            <numerusform>インポートは取り消されました。それまでにインポートした %n 件のリンクはお気に入りの新しいフォルダー「%1」にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>…ほか %n 件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Importing</name>
    <message>
        <source>its folder &quot;%1&quot; could not be made: %2</source>
        <translation>フォルダー「%1」を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the folder of an import: its source, then its date</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no Firefox bookmark store &quot;%1&quot;: the folder is no Firefox profile, or Firefox has not yet been started with it.</source>
        <translation>Firefox のブックマークストア「%1」はありません：このフォルダーは Firefox のプロファイルではないか、Firefox をまだこのプロファイルで起動していません。</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; is not a file.</source>
        <translation>Firefox のブックマークストア「%1」はファイルではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no Firefox bookmarks (%2).</source>
        <translation>ファイル「%1」には Firefox のブックマークがありません（%2）。</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; cannot be read: %2.</source>
        <translation>Firefox のブックマークストア「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>the bookmark&apos;s address is missing from places.sqlite</source>
        <translation>places.sqlite にブックマークのアドレスがありません</translation>
    </message>
    <message>
        <source>a separator, which a folder of links cannot hold</source>
        <translation>区切り線です。リンクのフォルダーには入れられません</translation>
    </message>
    <message>
        <source>an entry of the type %1, which this program does not know</source>
        <translation>このプログラムが知らない種類 %1 の項目です</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no Firefox bookmarks (it has no bookmark root).</source>
        <translation>ファイル「%1」には Firefox のブックマークがありません（ブックマークのルートがありません）。</translation>
    </message>
    <message>
        <source>The Firefox bookmark store &quot;%1&quot; changed all the while it was being read: try again in a moment.</source>
        <translation>Firefox のブックマークストア「%1」は読み込みの間ずっと変化していました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The folder keeps its name &quot;%1&quot;: %2</source>
        <translation>フォルダーの名前は「%1」のままです：%2</translation>
    </message>
    <message>
        <source>The handheld tree holds no bookmark database to import into.</source>
        <translation>ハンドヘルドのツリーにはインポート先のブックマークデータベースがありません。</translation>
    </message>
    <message>
        <source>There is no handheld folder %1; the folders are numbered 1 to %2.</source>
        <translation>ハンドヘルドのフォルダー %1 はありません。フォルダーの番号は 1 から %2 までです。</translation>
    </message>
    <message>
        <source>it has no address</source>
        <translation>アドレスがありません</translation>
    </message>
    <message numerus="yes">
        <source>the handheld folder &quot;%1&quot; is full: it holds at most %n links</source>
        <comment>the handheld folder &quot;%1&quot; is full: it holds at most %n link</comment>
        <translation>
            <numerusform>ハンドヘルドのフォルダー「%1」はいっぱいです：入るのは最大 %n 個のリンクです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n bytes of a folder&apos;s name, and each of its Chinese or Japanese characters takes two.</source>
        <comment>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n byte of a folder&apos;s name, and each of its Chinese or Japanese characters takes two.</comment>
        <translation>
            <numerusform>フォルダー名「%1」を「%2」に短くしました：ハンドヘルドが保持するフォルダー名は %n バイトまでで、中国語や日本語の文字は 1 文字で 2 バイトを使います。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n characters of a folder&apos;s name.</source>
        <comment>The folder&apos;s name &quot;%1&quot; was cut to &quot;%2&quot;: the handheld keeps %n character of a folder&apos;s name.</comment>
        <translation>
            <numerusform>フォルダー名「%1」を「%2」に短くしました：ハンドヘルドが保持するフォルダー名は %n 文字までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The links of %n folders were put side by side: a handheld folder holds links, not folders.</source>
        <comment>The links of %n folder were put side by side: a handheld folder holds links, not folders.</comment>
        <translation>
            <numerusform>%n 個のフォルダーのリンクを並べて入れました：ハンドヘルドのフォルダーに入るのはリンクだけで、フォルダーは入りません。</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, which runs a script rather than opening a page</source>
        <translation>「%1:」のアドレスで、ページを開かずにスクリプトを実行します</translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, which holds a page of its own rather than naming one</source>
        <translation>「%1:」のアドレスで、ページを指すのではなくページそのものを含んでいます</translation>
    </message>
    <message>
        <source>it is a &quot;%1:&quot; address, a query that only Firefox&apos;s own bookmark store can answer</source>
        <translation>「%1:」のアドレスで、Firefox 自身のブックマークストアだけが答えられる問い合わせです</translation>
    </message>
    <message>
        <source>the file holds a %1 where a bookmark belongs</source>
        <translation>ブックマークがあるべき所に %1 があります</translation>
    </message>
    <message>
        <source>the bookmark has no address</source>
        <translation>ブックマークにアドレスがありません</translation>
    </message>
    <message>
        <source>an entry of the kind &quot;%1&quot;, which this program does not know</source>
        <translation>このプログラムが知らない種類「%1」の項目です</translation>
    </message>
    <message>
        <source>The bookmark file &quot;%1&quot; cannot be read: it is not valid JSON (%2).</source>
        <translation>ブックマークファイル「%1」を読み込めません：正しい JSON ではありません（%2）。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Chromium bookmark file: it has no &quot;roots&quot; that hold the bookmarks.</source>
        <translation>ファイル「%1」は Chromium のブックマークファイルではありません：ブックマークを入れる「roots」がありません。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder to read &quot;%1&quot; from: %2.</source>
        <translation>「%1」を読み込むための一時フォルダーを作成できません：%2。</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Write</source>
        <translation>書き込む</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message numerus="yes">
        <source>Synchronize would copy %n links to the computer and skip %1.</source>
        <comment>Synchronize would copy %n link to the computer and skip %1.</comment>
        <translation>
            <numerusform>同期すると、%n 件のリンクをコンピューターにコピーし、%1 件を除外します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links would be imported into handheld folder &quot;%1&quot;, %2 left out.</source>
        <comment>%n link would be imported into handheld folder &quot;%1&quot;, %2 left out.</comment>
        <translation>
            <numerusform>%n 件のリンクをハンドヘルドのフォルダー「%1」にインポートし、%2 件を除外します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links would be imported into the new folder &quot;%1&quot; under Favorites, %2 left out.</source>
        <comment>%n link would be imported into the new folder &quot;%1&quot; under Favorites, %2 left out.</comment>
        <translation>
            <numerusform>%n 件のリンクをお気に入りの新しいフォルダー「%1」にインポートし、%2 件を除外します。</numerusform>
        </translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>Preview Synchronize</source>
        <translation>同期のプレビュー</translation>
    </message>
    <message>
        <source>Synchronize would copy nothing: every handheld link is in its &quot;Links&quot; folder already.</source>
        <translation>同期してもコピーするものはありません。ハンドヘルドのリンクはすべて対応する「Links」フォルダーにあります。</translation>
    </message>
    <message>
        <source>Some handheld links share a title: Synchronize will first ask whether to go on. The lists are what it does when the answer is Yes.</source>
        <translation>ハンドヘルドのリンクに同じタイトルのものがあります。同期は最初に続行するかどうかを確認します。一覧は「はい」と答えたときの動作です。</translation>
    </message>
    <message>
        <source>Nothing has been written.</source>
        <translation>何も書き込んでいません。</translation>
    </message>
    <message>
        <source>To be copied (%1):</source>
        <translation>コピーするもの（%1）：</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Not to be copied (%1):</source>
        <translation>コピーしないもの（%1）：</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>ブックマークのインポート</translation>
    </message>
    <message>
        <source>Nothing has been imported yet: &quot;Import&quot; goes on, &quot;Cancel&quot; leaves everything as it is.</source>
        <translation>まだ何もインポートしていません。「インポート」で続行し、「キャンセル」ですべてそのままにします。</translation>
    </message>
    <message>
        <source>To be imported (%1):</source>
        <translation>インポートするもの（%1）：</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>インポート先</translation>
    </message>
    <message>
        <source>Not to be imported (%1):</source>
        <translation>インポートしないもの（%1）：</translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <translation>インポートしなかったもの（%1）：</translation>
    </message>
</context>
<context>
    <name>Previews</name>
    <message>
        <source>Bookmark %1</source>
        <comment>a handheld folder by its number</comment>
        <translation>ブックマーク %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>The value &quot;%1&quot; given for the registry value &quot;%2&quot; is not a number.</source>
        <translation>レジストリ値「%2」に指定した値「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; given for the registry value &quot;%2&quot; does not fit in a 32-bit number.</source>
        <translation>レジストリ値「%2」に指定した値「%1」は 32 ビットの数値に収まりません。</translation>
    </message>
    <message>
        <source>The registry value &quot;%1&quot; of &quot;%2&quot; is empty.</source>
        <translation>「%2」のレジストリ値「%1」は空です。</translation>
    </message>
    <message>
        <source>The registry key</source>
        <translation>レジストリキー</translation>
    </message>
    <message>
        <source>The registry value name</source>
        <translation>レジストリ値の名前</translation>
    </message>
    <message>
        <source>The registry value &quot;%1&quot;</source>
        <translation>レジストリ値「%1」</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>There is no kept version &quot;%1&quot; of the Bookmarks database &quot;%2&quot;.</source>
        <translation>ブックマークデータベース「%2」のバージョン「%1」は保存されていません。</translation>
    </message>
    <message>
        <source>%1: %2 &lt;%3&gt;</source>
        <translation>%1：%2 &lt;%3&gt;</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>cannot be compared</source>
        <translation>比較できません</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 renamed</source>
        <translation>追加 %1、削除 %2、名前の変更 %3</translation>
    </message>
    <message>
        <source>This version cannot be put back: %1</source>
        <translation>このバージョンは元に戻せません：%1</translation>
    </message>
    <message>
        <source>The database as it is now cannot be read, so this version cannot be compared with it. It can be put back.</source>
        <translation>現在のデータベースを読み込めないため、このバージョンと比較できません。元に戻すことはできます。</translation>
    </message>
    <message>
        <source>Putting it back renames the folders:</source>
        <translation>元に戻すと、次のフォルダーの名前が変わります：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot;</source>
        <translation>「%1」→「%2」</translation>
    </message>
    <message>
        <source>Putting it back adds:</source>
        <translation>元に戻すと、次のものが追加されます：</translation>
    </message>
    <message>
        <source>Putting it back removes:</source>
        <translation>元に戻すと、次のものが削除されます：</translation>
    </message>
    <message>
        <source>Putting it back renames:</source>
        <translation>元に戻すと、次のものの名前が変わります：</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; to &quot;%3&quot; &lt;%4&gt;</source>
        <translation>%1：「%2」→「%3」 &lt;%4&gt;</translation>
    </message>
    <message>
        <source>This version holds the same links as the database now.</source>
        <translation>このバージョンのリンクは現在のデータベースと同じです。</translation>
    </message>
    <message>
        <source>No versions of the Bookmarks database are kept, since the number of versions to keep is 0 (File &gt; Settings...).</source>
        <translation>保存するバージョン数が 0 のため、ブックマークデータベースのバージョンは保存されていません（[ファイル] &gt; [設定...]）。</translation>
    </message>
    <message>
        <source>No version of the Bookmarks database &quot;%1&quot; has been kept yet. One is kept each time the database is replaced, as by &quot;Update Bookmarks&quot;.</source>
        <translation>ブックマークデータベース「%1」のバージョンはまだ保存されていません。「ブックマークの更新」などでデータベースが置き換えられるたびに 1 つ保存されます。</translation>
    </message>
    <message>
        <source>Put back the version of %1 in place of the Bookmarks database &quot;%2&quot;?<byte value="xd"/>
<byte value="xd"/>
The database as it is now is kept as a version too, so this can be undone. Changes to the handheld tree that &quot;Update Bookmarks&quot; has not written are lost.</source>
        <translation>ブックマークデータベース「%2」を %1 のバージョンに戻しますか？<byte value="xd"/>
<byte value="xd"/>
現在のデータベースもバージョンとして保存されるので、元に戻せます。「ブックマークの更新」でまだ書き込んでいないハンドヘルドのツリーの変更は失われます。</translation>
    </message>
    <message>
        <source>Restore Bookmarks</source>
        <translation>ブックマークの復元</translation>
    </message>
    <message numerus="yes">
        <source>%1 added, %2 removed, %3 renamed, %n folders renamed</source>
        <comment>%1 added, %2 removed, %3 renamed, %n folder renamed</comment>
        <translation>
            <numerusform>追加 %1、削除 %2、名前の変更 %3、フォルダー名の変更 %n</numerusform>
        </translation>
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
    <message>
        <source>%1 in %2, with a bookmark database</source>
        <translation>%1：%2（ブックマークデータベースあり）</translation>
    </message>
    <message>
        <source>%1 in %2, without a bookmark database</source>
        <translation>%1：%2（ブックマークデータベースなし）</translation>
    </message>
    <message>
        <source>%1 in %2, with a bookmark database, in use now</source>
        <translation>%1：%2（ブックマークデータベースあり、使用中）</translation>
    </message>
    <message>
        <source>%1 in %2, without a bookmark database, in use now</source>
        <translation>%1：%2（ブックマークデータベースなし、使用中）</translation>
    </message>
    <message>
        <source>HotSync folder under Wine</source>
        <translation>Wine 上の HotSync フォルダー</translation>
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
    <message>
        <source>an unpaired UTF-16 surrogate</source>
        <translation>対になっていない UTF-16 サロゲート</translation>
    </message>
    <message>
        <source>an odd number of bytes, which UTF-16 text cannot have</source>
        <translation>UTF-16 のテキストではありえない奇数個のバイト</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot;, line %2: %3.</source>
        <translation>設定ファイル「%1」の %2 行目：%3。</translation>
    </message>
    <message>
        <source>the file holds %1</source>
        <translation>ファイルに%1があります</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>ファイルが「%1」でも「%2」でも始まっていません</translation>
    </message>
    <message>
        <source>a value stands before the first [key] section</source>
        <translation>最初の [キー] セクションより前に値があります</translation>
    </message>
    <message>
        <source>the line &quot;%1&quot; is neither a [key] section, a value, a comment nor blank</source>
        <translation>行「%1」は [キー] セクションでも値でもコメントでも空行でもありません</translation>
    </message>
    <message>
        <source>the [key] section has no closing &quot;]&quot;</source>
        <translation>[キー] セクションに閉じの「]」がありません</translation>
    </message>
    <message>
        <source>the section deletes the key &quot;%1&quot;, which a settings file cannot do</source>
        <translation>セクションがキー「%1」を削除していますが、設定ファイルではできません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no root key (such as HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE)</source>
        <translation>「%1」はルートキー（HKEY_CURRENT_USER や HKEY_LOCAL_MACHINE など）ではありません</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has an empty name between backslashes</source>
        <translation>キー「%1」のバックスラッシュの間の名前が空です</translation>
    </message>
    <message>
        <source>&quot;\%1&quot; is no escape a quoted text may hold (write a backslash as \\ and a quote as \&quot;)</source>
        <translation>「\%1」は引用符で囲んだテキストで使えるエスケープではありません（バックスラッシュは \\、引用符は \&quot; と書いてください）</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote</source>
        <translation>引用符で囲んだテキスト %1 に閉じの引用符がありません</translation>
    </message>
    <message>
        <source>the default value</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>値「%1」</translation>
    </message>
    <message>
        <source>%1 has no &quot;=&quot; after its name</source>
        <translation>%1の名前の後に「=」がありません</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot; after its closing quote</source>
        <translation>%1の閉じ引用符の後に「%2」があります</translation>
    </message>
    <message>
        <source>%1 is to be deleted (&quot;=-&quot;), which a settings file cannot do</source>
        <translation>%1を削除する指定（「=-」）ですが、設定ファイルではできません</translation>
    </message>
    <message>
        <source>%1 needs one to eight hex digits after &quot;dword:&quot;</source>
        <translation>%1には「dword:」の後に 1～8 桁の 16 進数字が必要です</translation>
    </message>
    <message>
        <source>%1 needs a type of one to eight hex digits in &quot;hex(N):&quot;</source>
        <translation>%1には「hex(N):」に 1～8 桁の 16 進数字の型が必要です</translation>
    </message>
    <message>
        <source>%1 holds neither a quoted text, dword:, hex: nor hex(N): data</source>
        <translation>%1には引用符で囲んだテキストも dword:、hex:、hex(N): のデータもありません</translation>
    </message>
    <message>
        <source>%1 goes on with &quot;\&quot; but the file ends</source>
        <translation>%1は「\」で続いていますが、ファイルが終わっています</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot;, line %2: %3 holds %4.</source>
        <translation>設定ファイル「%1」の %2 行目：%3に%4があります。</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no hex byte</source>
        <translation>%1に 16 進のバイトではない「%2」があります</translation>
    </message>
    <message>
        <source>The settings file is a REGEDIT4 file, whose texts in hex are Windows-1252, which cannot hold the character &quot;%1&quot; of the value &quot;%2&quot;; give it the header &quot;%3&quot; to keep such a text.</source>
        <translation>設定ファイルは REGEDIT4 ファイルで、16 進のテキストは Windows-1252 のため、値「%2」の文字「%1」を保存できません。このようなテキストを残すには、ヘッダーを「%3」にしてください。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a REGEDIT4 file, whose texts in hex are Windows-1252, which cannot hold the character &quot;%2&quot; of the value &quot;%3&quot;; give it the header &quot;%4&quot; to keep such a text.</source>
        <translation>設定ファイル「%1」は REGEDIT4 ファイルで、16 進のテキストは Windows-1252 のため、値「%3」の文字「%2」を保存できません。このようなテキストを残すには、ヘッダーを「%4」にしてください。</translation>
    </message>
    <message>
        <source>The settings file is written in Windows-1252, which cannot hold the character &quot;%1&quot;; save it as UTF-8 to keep such a text.</source>
        <translation>設定ファイルは Windows-1252 で書かれているため、文字「%1」を保存できません。このようなテキストを残すには UTF-8 で保存してください。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is written in Windows-1252, which cannot hold the character &quot;%2&quot;; save it as UTF-8 to keep such a text.</source>
        <translation>設定ファイル「%1」は Windows-1252 で書かれているため、文字「%2」を保存できません。このようなテキストを残すには UTF-8 で保存してください。</translation>
    </message>
    <message>
        <source>The settings file&apos;s line</source>
        <translation>設定ファイルの行</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot hold the change so that it reads back the same; it was left as it was.</source>
        <translation>設定ファイル「%1」には、読み戻して同じになるように変更を書き込めません。ファイルはそのままにしました。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is a folder; name a file.</source>
        <translation>設定ファイル「%1」はフォルダーです。ファイルを指定してください。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; lies in the folder &quot;%2&quot;, which does not exist.</source>
        <translation>設定ファイル「%1」は、存在しないフォルダー「%2」にあります。</translation>
    </message>
    <message>
        <source>Cannot find a place for the settings file: no home folder is known. Name the file with --registry FILE or the environment variable %1.</source>
        <translation>設定ファイルの置き場所が見つかりません：ホームフォルダーがわかりません。--registry FILE または環境変数 %1 でファイルを指定してください。</translation>
    </message>
</context>
<context>
    <name>Shortcut files</name>
    <message>
        <source>its address holds a line break (a carriage return or a line feed), which would add lines of its own to the shortcut file</source>
        <comment>words after &quot;the link was not copied:&quot;</comment>
        <translation>アドレスに改行（復帰または改行文字）が含まれており、ショートカットファイルに独自の行が加わってしまいます</translation>
    </message>
    <message>
        <source>its address holds a zero character, which a shortcut file cannot hold</source>
        <comment>words after &quot;the link was not copied:&quot;</comment>
        <translation>アドレスにヌル文字が含まれており、ショートカットファイルには保存できません</translation>
    </message>
    <message>
        <source>Cannot write the shortcut &quot;%1&quot;: %2.</source>
        <translation>ショートカット「%1」を書き込めません：%2。</translation>
    </message>
    <message>
        <source>Cannot write the shortcut &quot;%1&quot; (%2)</source>
        <translation>ショートカット「%1」を書き込めません（%2）</translation>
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
        <translation>ハンドヘルドのバックアップが見つかりませんでした。「ファイル &gt; 設定...」でバックアップの場所を選ぶと、ハンドヘルドのブックマークが読み込まれます。</translation>
    </message>
    <message>
        <source>The registry names no Favorites folder, and the home folder is not known either.</source>
        <translation>レジストリにお気に入りフォルダーの指定がなく、ホームフォルダーもわかりません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 The last %n versions are kept.</source>
        <comment>%1 The last version is kept.</comment>
        <translation>
            <numerusform>%1最新の %n 個のバージョンを保管します。</numerusform>
        </translation>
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
    <message>
        <source>its URL or its ExtraText holds the character U+0001, so where its URL ends is not known</source>
        <translation>URL または ExtraText に文字 U+0001 が含まれているため、URL の終わりがわかりません</translation>
    </message>
    <message>
        <source>the shortcut file could not be written: %1</source>
        <translation>ショートカットファイルを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is already taken in &quot;%2&quot;</source>
        <translation>「%2」では名前「%1」が既に使われています</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; in &quot;%2&quot; has the name &quot;%3&quot;</source>
        <translation>「%2」のフォルダー「%1」の名前が「%3」です</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; would overwrite &quot;%2&quot;, the file of the link &quot;%3&quot;</source>
        <translation>そのファイル「%1」は、リンク「%3」のファイル「%2」を上書きしてしまいます</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; would overwrite a file that is already in &quot;%2&quot;</source>
        <translation>そのファイル「%1」は、「%2」に既にあるファイルを上書きしてしまいます</translation>
    </message>
    <message>
        <source>its file &quot;%1&quot; in &quot;%2&quot; holds another address, &quot;%3&quot;</source>
        <translation>「%2」にあるそのファイル「%1」には別のアドレス「%3」があります</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is not in the computer tree</source>
        <translation>フォルダー「%1」はコンピューターのツリーにありません</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>This system cannot convert texts in the character set of code page %1.</source>
        <translation>このシステムはコードページ %1 の文字セットのテキストを変換できません。</translation>
    </message>
    <message>
        <source>There is no character set of code page %1.</source>
        <translation>コードページ %1 の文字セットはありません。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds the character &quot;%3&quot;, which a Windows-1252 file cannot hold.</source>
        <translation>%1「%2」には、Windows-1252 のファイルに保存できない文字「%3」が含まれています。</translation>
    </message>
    <message>
        <source>A text is too long to be converted.</source>
        <translation>テキストが長すぎて変換できません。</translation>
    </message>
</context>
<context>
    <name>Trees</name>
    <message>
        <source>Element not found: no node has the key &quot;%1&quot;</source>
        <translation>要素が見つかりません：キー「%1」のノードはありません</translation>
    </message>
    <message>
        <source>Key is not unique in collection: &quot;%1&quot;</source>
        <translation>キーがコレクション内で一意ではありません：「%1」</translation>
    </message>
    <message>
        <source>The node &quot;%1&quot; is fixed in its place and cannot be removed.</source>
        <translation>ノード「%1」は位置が固定されているため削除できません。</translation>
    </message>
    <message>
        <source>Element not found: no node at position %1</source>
        <translation>要素が見つかりません：位置 %1 にノードはありません</translation>
    </message>
</context>
<context>
    <name>Update Bookmarks</name>
    <message>
        <source>The Bookmarks database &quot;%1&quot; has been changed by another program since it was loaded.<byte value="xd"/>
<byte value="xd"/>
Yes replaces it with the handheld tree shown here; that program&apos;s changes are lost.<byte value="xd"/>
No loads it again; the changes made here are lost.<byte value="xd"/>
Cancel leaves both as they are.</source>
        <translation>ブックマークデータベース「%1」は、読み込んだ後に別のプログラムによって変更されています。<byte value="xd"/>
<byte value="xd"/>
「はい」を選ぶと、ここに表示されているハンドヘルドのツリーで置き換えます。別のプログラムによる変更は失われます。<byte value="xd"/>
「いいえ」を選ぶと、もう一度読み込みます。ここでの変更は失われます。<byte value="xd"/>
「キャンセル」を選ぶと、どちらもそのままにします。</translation>
    </message>
    <message>
        <source>The Bookmarks database &quot;%1&quot; was written by another program after it was read here, so nothing was written: writing now would undo that program&apos;s changes. Run the command again to start from what it wrote.</source>
        <translation>ブックマークデータベース「%1」は、ここで読み込んだ後に別のプログラムによって書き込まれたため、何も書き込みませんでした。今書き込むと、そのプログラムによる変更が失われます。そのプログラムが書き込んだ内容から始めるには、もう一度コマンドを実行してください。</translation>
    </message>
    <message>
        <source>Write the changes to the handheld&apos;s bookmarks first?</source>
        <translation>先にハンドヘルドのブックマークへの変更を書き込みますか？</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>Bookmark %1</source>
        <comment>a handheld folder by its number</comment>
        <translation>ブックマーク %1</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::BackgroundPass</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::DuplicatesWindow</name>
    <message>
        <source>Find Duplicates</source>
        <translation>重複の検索</translation>
    </message>
    <message>
        <source>No two shortcuts of the Favorites folder lead to the same address, and every shortcut holds one.</source>
        <translation>お気に入りフォルダーに同じアドレスを指すショートカットはなく、どのショートカットにもアドレスがあります。</translation>
    </message>
    <message>
        <source>Shortcuts of the Favorites folder that lead to the same address, and shortcuts that hold no address. Choose one to open its folder or to delete it.</source>
        <translation>お気に入りフォルダーのうち、同じアドレスを指すショートカットと、アドレスのないショートカットです。1 つ選んで、そのフォルダーを開くか削除してください。</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Shortcuts that hold no address</source>
        <translation>アドレスのないショートカット</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>フォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::ExportDialog</name>
    <message>
        <source>Export Bookmarks</source>
        <translation>ブックマークのエクスポート</translation>
    </message>
    <message>
        <source>Write to a bookmark file (HTML)</source>
        <translation>ブックマークファイル（HTML） に書き出す</translation>
    </message>
    <message>
        <source>The &amp;computer&apos;s bookmarks (Favorites)</source>
        <translation>コンピューターのブックマーク（お気に入り）(&amp;C)</translation>
    </message>
    <message>
        <source>The &amp;handheld&apos;s bookmarks</source>
        <translation>ハンドヘルドのブックマーク(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>エクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>Bookmark File</source>
        <translation>ブックマークファイル</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>検索(&amp;N)：</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Shows only the links whose title or address holds the text, in both trees</source>
        <translation>両方のツリーで、タイトルかアドレスにこの文字列を含むリンクだけを表示します</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Linkstow &amp;Help</source>
        <translation>Linkstow ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::ImportDialog</name>
    <message numerus="yes">
        <source>Importing %n links...</source>
        <translation>
            <numerusform>%n 件のリンクをインポートしています...</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>ブックマークのインポート</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>インポート元</translation>
    </message>
    <message>
        <source>A bookmark &amp;file (HTML):</source>
        <translation>ブックマークファイル（HTML）(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>A bro&amp;wser&apos;s bookmarks:</source>
        <translation>ブラウザーのブックマーク(&amp;W)：</translation>
    </message>
    <message>
        <source>(no browser profile found)</source>
        <translation>（ブラウザーのプロファイルが見つかりません）</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>インポート先</translation>
    </message>
    <message>
        <source>A &amp;new folder under Favorites, named after the source and the date</source>
        <translation>お気に入りの新しいフォルダー（インポート元と日付の名前）(&amp;N)</translation>
    </message>
    <message>
        <source>The &amp;handheld folder:</source>
        <translation>ハンドヘルドのフォルダー(&amp;H)：</translation>
    </message>
    <message>
        <source>(no handheld bookmarks loaded)</source>
        <translation>（ハンドヘルドのブックマークが読み込まれていません）</translation>
    </message>
    <message>
        <source>&amp;Rename it to:</source>
        <translation>新しい名前(&amp;R)：</translation>
    </message>
    <message>
        <source>(it keeps its name)</source>
        <translation>（名前は変わりません）</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>Choose a Bookmark File</source>
        <translation>ブックマークファイルの選択</translation>
    </message>
    <message>
        <source>Bookmark File</source>
        <translation>ブックマークファイル</translation>
    </message>
    <message>
        <source>Reading the bookmarks to import...</source>
        <translation>インポートするブックマークを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::MainWindow</name>
    <message>
        <source>User:</source>
        <translation>ユーザー：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Update Bookmarks</source>
        <translation>ブックマークの更新</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>コンピューター：</translation>
    </message>
    <message>
        <source>Handheld Device:</source>
        <translation>ハンドヘルド：</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Computer bookmarks</source>
        <translation>コンピューターのブックマーク</translation>
    </message>
    <message>
        <source>Handheld bookmarks</source>
        <translation>ハンドヘルドのブックマーク</translation>
    </message>
    <message>
        <source>The folders and links of the Favorites folder on this computer</source>
        <translation>このコンピューターのお気に入りフォルダーにあるフォルダーとリンク</translation>
    </message>
    <message>
        <source>The ten folders of the handheld&apos;s bookmark database and their links</source>
        <translation>ハンドヘルドのブックマークデータベースの 10 個のフォルダーとそのリンク</translation>
    </message>
    <message>
        <source>Whose backup the handheld tree shows</source>
        <translation>ハンドヘルドのツリーに表示するバックアップのユーザー</translation>
    </message>
    <message>
        <source>Loads the handheld&apos;s bookmark database again</source>
        <translation>ハンドヘルドのブックマークデータベースを読み込み直します</translation>
    </message>
    <message>
        <source>Copies the handheld&apos;s links that the Favorites folder lacks into it</source>
        <translation>お気に入りフォルダーにないハンドヘルドのリンクをそこへコピーします</translation>
    </message>
    <message>
        <source>Writes the handheld tree as the handheld&apos;s new bookmark database</source>
        <translation>ハンドヘルドのツリーを新しいブックマークデータベースとして書き込みます</translation>
    </message>
    <message>
        <source>Shows the bookmark database&apos;s header</source>
        <translation>ブックマークデータベースのヘッダーを表示します</translation>
    </message>
    <message>
        <source>The program&apos;s banner</source>
        <translation>プログラムのバナー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks...</source>
        <translation>ブックマークのインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport Bookmarks...</source>
        <translation>ブックマークのエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Preview Synchronize...</source>
        <translation>同期のプレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Restore Bookmarks...</source>
        <translation>ブックマークの復元(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>重複の検索(&amp;U)</translation>
    </message>
    <message>
        <source>Copying the handheld&apos;s links to the computer...</source>
        <translation>ハンドヘルドのリンクをコンピューターにコピーしています...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Links read from the Favorites folder: %1</source>
        <translation>お気に入りフォルダーから読み込んだリンク：%1</translation>
    </message>
</context>
<context>
    <name>linkstow::gui::RestoreWindow</name>
    <message>
        <source>Restore Bookmarks</source>
        <translation>ブックマークの復元</translation>
    </message>
    <message>
        <source>&amp;Kept versions of the Bookmarks database, newest first:</source>
        <translation>保存されているブックマークデータベースのバージョン（新しい順）(&amp;K)：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Kept versions</source>
        <translation>保存されているバージョン</translation>
    </message>
    <message>
        <source>&amp;What putting it back changes:</source>
        <translation>元に戻したときの変更(&amp;W)：</translation>
    </message>
    <message>
        <source>What putting it back changes</source>
        <translation>元に戻したときの変更</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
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
    <message>
        <source>No backup was found on this computer.</source>
        <translation>このコンピューターにバックアップは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Backups found:</source>
        <translation>見つかったバックアップ：</translation>
    </message>
</context>
</TS>
