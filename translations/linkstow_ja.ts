<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
    <name>Start-up</name>
    <message>
        <source>%1 The handheld&apos;s texts are read as Windows-1252.</source>
        <translation>%1 ハンドヘルドのテキストは Windows-1252 として読み込みます。</translation>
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
        <source>No backup was found on this computer.</source>
        <translation>このコンピューターにバックアップが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Backups found:</source>
        <translation>見つかったバックアップ：</translation>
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
