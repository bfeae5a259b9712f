<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>quorvel</name>
    <message>
        <source>Write the pages to a PDF file.</source>
        <translation>ページをPDFファイルに書き出します。</translation>
    </message>
    <message>
        <source>Print the pages.</source>
        <translation>ページを印刷します。</translation>
    </message>
    <message>
        <source>The sheet this code names instead of a random one; may be repeated.</source>
        <translation>でたらめに選んだ紙の代わりに、この番号の紙を作ります。何度でも指定できます。</translation>
    </message>
    <message>
        <source>Carrying: any (default); none; multiply (while multiplying, not while adding); add (while adding the partial products, for patterns with two or more).</source>
        <translation>くり上がりを any（指定しなければこれ）、none（なし）、multiply（かけ算で：かけるときだけ）、add（たし算でも：部分積をたすときも。部分積が2段以上の型だけ）から選びます。</translation>
    </message>
    <message>
        <source>A 0 in the multiplicand&apos;s ones (340) or tens (305, three digits only); default none.</source>
        <translation>かけられる数の一の位（340）か十の位（305。3けたのときだけ）を0にします。指定しなければ none です。</translation>
    </message>
    <message>
        <source>Small boxes in each figure for the carries.</source>
        <translation>筆算ごとに、くり上がりを書く小さな欄（補助数字の欄）を付けます。</translation>
    </message>
    <message>
        <source>A score box on the problem pages.</source>
        <translation>問題のページに点数らんを付けます。</translation>
    </message>
    <message>
        <source>How many different sheets, 1 to 40; default 1.</source>
        <translation>ちがう紙を何枚作るかを、1から40までで指定します。指定しなければ1です。</translation>
    </message>
    <message>
        <source>Figures without place-value cells.</source>
        <translation>筆算に位取りのマスを付けません。</translation>
    </message>
    <message>
        <source>No answer pages.</source>
        <translation>答えのページを作りません。</translation>
    </message>
    <message>
        <source>No sheet code on the pages.</source>
        <translation>ページに紙の番号を印刷しません。</translation>
    </message>
    <message>
        <source>How large the figures print: normal (default); large (1.4 times or more, each sheet on 2 pages or more); larger (twice or more, on 4 pages or more).</source>
        <translation>印刷する筆算の大きさを normal（標準。指定しなければこれ）、large（大：1.4倍以上で、1枚を2ページ以上に）、larger（特大：2倍以上で、1枚を4ページ以上に）から選びます。</translation>
    </message>
    <message>
        <source>The face of the texts: IPAGothic (default), or BIZ UDGothic or Klee One where installed.</source>
        <translation>文字の書体を IPAGothic（指定しなければこれ）か、インストールされていれば BIZ UDGothic か Klee One から選びます。</translation>
    </message>
    <message>
        <source>The printer to print on.</source>
        <translation>印刷するプリンタを指定します。</translation>
    </message>
    <message>
        <source>--%1 must be a number from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 は %2 から %3 までの数で指定してください（「%4」は使えません）</translation>
    </message>
    <message>
        <source>--%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>--%1 は %2 のどれかで指定してください（「%3」は使えません）</translation>
    </message>
    <message>
        <source>--%1 must be two numbers of places from 0 to %2 with a comma between, as 1,0, not &quot;%3&quot;</source>
        <translation>--%1 は0から%2までの小数のけた数を2つ、1,0 のようにコンマで区切って指定してください（「%3」は使えません）</translation>
    </message>
    <message>
        <source>--%1 needs a %2</source>
        <translation>--%1 には %2 を指定してください</translation>
    </message>
    <message>
        <source>--%1 cannot be typed</source>
        <translation>--%1 はコマンドラインでは指定できません</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>余分な引数があります: %1</translation>
    </message>
    <message>
        <source>--pdf and --print cannot be used together</source>
        <translation>--pdf と --print は一緒に使えません</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf にはファイル名を指定してください</translation>
    </message>
    <message>
        <source>--printer needs --print</source>
        <translation>--printer は --print と一緒に使ってください</translation>
    </message>
    <message>
        <source>--carries add needs a pattern with two or more partial products to add, not pattern %1</source>
        <translation>--carries add は部分積が2段以上ある型でしか使えません（型 %1 は1段です）</translation>
    </message>
    <message>
        <source>--multiplicand-zero %1 needs a multiplicand of %2 digits, not pattern %3</source>
        <translation>--multiplicand-zero %1 はかけられる数が%2けたの型でしか使えません（型 %3 は使えません）</translation>
    </message>
    <message>
        <source>--decimals %1,%2 needs more digits than pattern %3 has: a multiplicand of %4 and a multiplier of %5</source>
        <translation>--decimals %1,%2 は型 %3 では使えません（かけられる数は%4けた、かける数は%5けたです）</translation>
    </message>
    <message>
        <source>at most %1 sheets, not %2 codes</source>
        <translation>紙は %1 枚までです（番号が %2 個あります）</translation>
    </message>
    <message>
        <source>--sheets %1 is fewer than the %2 codes given</source>
        <translation>--sheets %1 は、指定された %2 個の番号より少ない枚数です</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>quorvel: cannot write %1: %2</source>
        <translation>quorvel: %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>quorvel: cannot print: %1</source>
        <translation>quorvel: 印刷できません: %1</translation>
    </message>
    <message>
        <source>quorvel: no display was found to open the window on; --pdf FILE and --print work without one</source>
        <translation>quorvel: ウィンドウを開くディスプレイが見つかりません。--pdf FILE と --print はディスプレイなしで使えます</translation>
    </message>
    <message>
        <source>There is no folder to save in.</source>
        <translation>保存先のフォルダがありません。</translation>
    </message>
    <message>
        <source>Saving in this folder is not permitted.</source>
        <translation>このフォルダに保存する権限がありません。</translation>
    </message>
    <message>
        <source>The place to save in cannot be written to.</source>
        <translation>保存先は書き込みのできない場所です。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクに空きがありません。</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>PDFを書き始められませんでした。</translation>
    </message>
    <message>
        <source>The PDF&apos;s pages could not be written.</source>
        <translation>PDFのページを書けませんでした。</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>保存できませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved.</source>
        <translation>ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The print service is not running.</source>
        <translation>印刷サービスが動いていません。</translation>
    </message>
    <message>
        <source>The print service does not answer.</source>
        <translation>印刷サービスが応答しません。</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>使えるプリンタがありません。</translation>
    </message>
    <message>
        <source>This printer cannot be found.</source>
        <translation>このプリンタは見つかりません。</translation>
    </message>
    <message>
        <source>The printer is stopped.</source>
        <translation>プリンタが停止しています。</translation>
    </message>
    <message>
        <source>The printer does not accept jobs.</source>
        <translation>プリンタが印刷ジョブを受け付けていません。</translation>
    </message>
    <message>
        <source>The job could not be started.</source>
        <translation>印刷を始められませんでした。</translation>
    </message>
    <message>
        <source>The print service refused the job.</source>
        <translation>印刷サービスが印刷を断りました。</translation>
    </message>
    <message>
        <source>The pages could not be sent.</source>
        <translation>印刷データを送れませんでした。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not print.</source>
        <translation>プリンタ「%1」で印刷できませんでした。</translation>
    </message>
    <message>
        <source>There is no code.</source>
        <translation>番号が入っていません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character of codes.</source>
        <translation>「%1」は番号に使われない文字です。</translation>
    </message>
    <message>
        <source>This code was made by another version of Quorvel.</source>
        <translation>この番号は、別の版のQuorvelで作られたものです。</translation>
    </message>
    <message>
        <source>quorvel: cannot print on printer %1: %2</source>
        <translation>quorvel: プリンタ「%1」で印刷できません: %2</translation>
    </message>
    <message>
        <source>The code is not right. Check it for typing mistakes.</source>
        <translation>番号が正しくありません。打ち間違いがないか確かめてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sheet code: %2</source>
        <translation>「%1」は紙の番号ではありません: %2</translation>
    </message>
    <message>
        <source>That is a folder: give the file a name.</source>
        <translation>フォルダです。ファイルの名前を指定してください。</translation>
    </message>
    <message>
        <source>That is not a file a PDF can be saved in.</source>
        <translation>PDFを保存できるファイルではありません。</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>読み取り専用のファイルです。</translation>
    </message>
    <message>
        <source>--decimals %1,%2 would write the multiplicand with a 0 as its last decimal place, as 13.0: --multiplicand-zero ones puts a 0 in its ones</source>
        <translation>--decimals %1,%2 では、かけられる数が 13.0 のように小数の最後の位が0になります（--multiplicand-zero ones で一の位が0です）</translation>
    </message>
    <message>
        <source>--decimals %1,%2 would write the %3 with a 0 as its last decimal place, as 2.00: pattern %4 has a 0 in its ones</source>
        <translation>--decimals %1,%2 では、%3が 2.00 のように小数の最後の位が0になります（型 %4 は一の位が0です）</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>かけられる数</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>かける数</translation>
    </message>
    <message>
        <source>no problem of pattern %1 has --carries %2 with --multiplicand-zero %3</source>
        <translation>型 %1 には、--carries %2 と --multiplicand-zero %3 の両方に合う問題がありません</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 が2回以上指定されています</translation>
    </message>
    <message>
        <source>quorvel: %1; %2</source>
        <translation>quorvel: %1。%2</translation>
    </message>
    <message>
        <source>only 1 problem fits these choices</source>
        <translation>この選び方に合う問題は1問しかありません</translation>
    </message>
    <message>
        <source>only %1 different problems fit these choices</source>
        <translation>この選び方に合う問題は %1 問しかありません</translation>
    </message>
    <message>
        <source>1 place of each sheet is left empty</source>
        <translation>どの紙も1か所が空きになります</translation>
    </message>
    <message>
        <source>%1 places of each sheet are left empty</source>
        <translation>どの紙も %1 か所が空きになります</translation>
    </message>
    <message>
        <source>With --divide, a remainder: any (default); none (divides exactly); some.</source>
        <translation>--divide で、あまりを any（指定しなければこれ）、none（わり切れる）、some（あまりがある）から選びます。</translation>
    </message>
    <message>
        <source>With --divide, where the quotient starts: any (default); top (over the last of the dividend&apos;s first digits, as many as the divisor has: 84 / 3); next (one place further right: 156 / 3).</source>
        <translation>--divide で、商のたつ位置を any（指定しなければこれ）、top（わる数と同じけた数の上の位から：84÷3）、next（次の位から：156÷3）から選びます。</translation>
    </message>
    <message>
        <source>With --divide, a 0 in the quotient after its first digit (412 / 4 = 103): any (default); none; some.</source>
        <translation>--divide で、商のとちゅうの0（412÷4＝103）を any（指定しなければこれ）、none（なし）、some（あり）から選びます。</translation>
    </message>
    <message>
        <source>With --divide and a two-digit divisor, how often the first guesses of the quotient&apos;s digits must be corrected: any (default); 0; 1; 2 (two or more).</source>
        <translation>--divide でわる数が2けたのとき、仮商をなおす回数を any（指定しなければこれ）、0、1、2（2回以上）から選びます。</translation>
    </message>
    <message>
        <source>With --divide and a two-digit divisor, how the class rounds the divisor to guess: nearest (to its nearest ten, 5 up; default); down (to its tens).</source>
        <translation>--divide でわる数が2けたのとき、仮商を立てるためのわる数の見方を nearest（四捨五入して何十とみる。指定しなければこれ）、down（一の位を切り捨てる）から選びます。</translation>
    </message>
    <message>
        <source>%1 r %2</source>
        <comment>a quotient and its remainder</comment>
        <translation>%1 あまり %2</translation>
    </message>
    <message>
        <source>%1 needs a divisor of two digits, not pattern %2</source>
        <translation>%1 は、わる数が2けたの型でなければ使えません。型 %2 では使えません</translation>
    </message>
    <message>
        <source>%1 needs a dividend of more digits than the divisor, not pattern %2</source>
        <translation>%1 は、わられる数がわる数よりけたの多い型でなければ使えません。型 %2 では使えません</translation>
    </message>
    <message>
        <source>%1 needs a quotient of two digits or more, which pattern %2 does not have</source>
        <translation>%1 は、商が2けた以上の型でなければ使えません。型 %2 の商は1けたです</translation>
    </message>
    <message>
        <source>no problem of pattern %1 fits %2</source>
        <translation>型 %1 には、%2 に合う問題がありません</translation>
    </message>
    <message>
        <source>Worksheets of long multiplication and division done in writing.</source>
        <translation>筆算のかけ算とわり算の練習プリントを作ります。</translation>
    </message>
    <message>
        <source>Write each sheet&apos;s code and then its problems with their answers, one a line, to standard output; alone, or with --pdf or --print.</source>
        <translation>紙ごとに番号と、問題と答えを1行ずつ標準出力に書きます。単独でも、--pdf や --print といっしょにも使えます。</translation>
    </message>
    <message>
        <source>--%1 is for multiplication sheets, not with --divide</source>
        <translation>--%1 はかけ算の紙のためのもので、--divide とはいっしょに使えません</translation>
    </message>
    <message>
        <source>--%1 is for division sheets: it needs --divide</source>
        <translation>--%1 はわり算の紙のためのもので、--divide が必要です</translation>
    </message>
    <message>
        <source>With --divide, how far the quotient is worked: remainder:P (to the P-th decimal place, 0 to 2, with the remainder; default for whole numbers remainder:0); exact (on until it comes out, at most 2 places past the dividend; default with --decimals); round:P (rounded to P places, 0 to 2); figures:F (rounded to F significant figures, 1 to 3).</source>
        <translation>--divide で、商をどこまで求めるかを、remainder:P（小数第P位まで求めてあまりを出す。Pは0から2で、整数では remainder:0 がふつう）、exact（わり切れるまでわり進む。わられる数の終わりから2けたまでで、--decimals ではこれがふつう）、round:P（小数第P位までの概数に四捨五入。Pは0から2）、figures:F（上からFけたの概数に四捨五入。Fは1から3）から選びます。</translation>
    </message>
    <message>
        <source>%1 needs --quotient remainder:P, not %2</source>
        <translation>%1 は --quotient remainder:P のときだけ使えます（%2 ではなく）</translation>
    </message>
    <message>
        <source>Decimals: M places in the multiplicand and N in the multiplier, 0 to 2 each and no more than the factor has digits (1,0 for 2.3 x 7; 1,1 for 2.3 x 0.7); with --divide, M in the dividend and N in the divisor (1,0 for 8.4 / 3; 2,1 for 0.84 / 0.3); default 0,0.</source>
        <translation>小数：かけられる数を小数第M位まで、かける数を小数第N位までにします。それぞれ0から2で、その数のけた数までです（2.3×7 なら 1,0、2.3×0.7 なら 1,1）。--divide では、わられる数をM位まで、わる数をN位までにします（8.4÷3 なら 1,0、0.84÷0.3 なら 2,1）。指定しなければ 0,0 です。</translation>
    </message>
    <message>
        <source>Help that fades: the figures of the first row with the cells and carry boxes chosen, the second row with the cells alone, the rest with none.</source>
        <translation>補助を減らします。1段目の筆算には選んだ枠線と補助数字の欄を、2段目には枠線だけを付け、3段目からは何も付けません。</translation>
    </message>
    <message>
        <source>A diagnostic sheet of one problem of each class of the unit, from the easiest, the class named on the answer page: multiply or divide; default none.</source>
        <translation>診断の紙を作ります。単元の種類ごとに1問ずつ、やさしい順にならべ、解答の紙に種類を書きます。multiply（かけ算）か divide（わり算）から選びます。指定しなければ none です。</translation>
    </message>
    <message>
        <source>A code has %1 or %2 characters, not %3.</source>
        <translation>番号は%1文字か%2文字です。%3文字ではありません。</translation>
    </message>
    <message>
        <source>no problem of pattern %1 fits the choices given for it</source>
        <translation>型 %1 には、その型に使える指定に合う問題がありません</translation>
    </message>
    <message>
        <source>--diagnostic chooses its own problems, not with --%1</source>
        <translation>--diagnostic は問題を自分で選ぶので、--%1 とはいっしょに使えません</translation>
    </message>
    <message>
        <source>Division sheets of the pattern: the digits of the dividend and of the divisor, 2/1 (84 / 3), 3/1, 4/1, 2/2, 3/2 or 4/2 (8456 / 24); a list such as 3/1,3/2, with --pattern&apos;s or alone, makes a review sheet of up to 4 patterns in turn.</source>
        <translation>わり算の問題にし、型をわられる数とわる数のけた数で選びます。2/1（84÷3）、3/1、4/1、2/2、3/2、4/2（8456÷24）のどれかです。3/1,3/2 のようにならべると、--pattern の型といっしょでも、4つまでの型を順番にまぜたまとめの紙になります。</translation>
    </message>
    <message>
        <source>The pattern, 1 (3 by 3 digits) to 15 (1 by 1 digit); default 1. A list such as 1,5, with --divide&apos;s or alone, makes a review sheet of up to 4 patterns in turn.</source>
        <translation>型を1（3けた×3けた）から15（1けた×1けた）で選びます。指定しなければ1です。1,5 のようにならべると、--divide の型といっしょでも、4つまでの型を順番にまぜたまとめの紙になります。</translation>
    </message>
    <message>
        <source>--%1 %2 names pattern %3 twice</source>
        <translation>--%1 %2 では、型 %3 が2回あります</translation>
    </message>
    <message>
        <source>--pattern and --divide mix at most %1 patterns on a sheet, not %2</source>
        <translation>--pattern と --divide で1枚にまぜられる型は%1つまでです（%2つではなく）</translation>
    </message>
    <message>
        <source>--%1 %2 fits none of the patterns %3</source>
        <translation>--%1 %2 は、型 %3 のどれにも使えません</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>小数(&amp;E)</source>
        <translation>小数(&amp;E)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>小数×整数 2.3×7</source>
        <translation>小数×整数 2.3×7</translation>
    </message>
    <message>
        <source>小数×整数 2.35×7</source>
        <translation>小数×整数 2.35×7</translation>
    </message>
    <message>
        <source>整数×小数 23×0.7</source>
        <translation>整数×小数 23×0.7</translation>
    </message>
    <message>
        <source>整数×小数 23×0.45</source>
        <translation>整数×小数 23×0.45</translation>
    </message>
    <message>
        <source>小数×小数 2.3×0.7</source>
        <translation>小数×小数 2.3×0.7</translation>
    </message>
    <message>
        <source>小数×小数 2.3×0.45</source>
        <translation>小数×小数 2.3×0.45</translation>
    </message>
    <message>
        <source>小数×小数 2.35×0.7</source>
        <translation>小数×小数 2.35×0.7</translation>
    </message>
    <message>
        <source>小数×小数 2.35×0.45</source>
        <translation>小数×小数 2.35×0.45</translation>
    </message>
    <message>
        <source>筆算の型(&amp;D)</source>
        <translation>筆算の型(&amp;D)</translation>
    </message>
    <message>
        <source>指定なし</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>かけ算で</source>
        <translation>かけ算で</translation>
    </message>
    <message>
        <source>たし算でも</source>
        <translation>たし算でも</translation>
    </message>
    <message>
        <source>くり上がり(&amp;R)</source>
        <translation>くり上がり(&amp;R)</translation>
    </message>
    <message>
        <source>一の位（340など）</source>
        <translation>一の位（340など）</translation>
    </message>
    <message>
        <source>十の位（305など）</source>
        <translation>十の位（305など）</translation>
    </message>
    <message>
        <source>かけられる数の0(&amp;Z)</source>
        <translation>かけられる数の0(&amp;Z)</translation>
    </message>
    <message>
        <source>補助数字の欄(&amp;H)</source>
        <translation>補助数字の欄(&amp;H)</translation>
    </message>
    <message>
        <source>点数らん(&amp;T)</source>
        <translation>点数らん(&amp;T)</translation>
    </message>
    <message>
        <source>枚数(&amp;M)</source>
        <translation>枚数(&amp;M)</translation>
    </message>
    <message>
        <source>位取りの枠線表示(&amp;K)</source>
        <translation>位取りの枠線表示(&amp;K)</translation>
    </message>
    <message>
        <source>解答も印刷(&amp;O)</source>
        <translation>解答も印刷(&amp;O)</translation>
    </message>
    <message>
        <source>番号を印刷(&amp;B)</source>
        <translation>番号を印刷(&amp;B)</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>大（2ページ〜）</source>
        <translation>大（2ページ〜）</translation>
    </message>
    <message>
        <source>特大（4ページ〜）</source>
        <translation>特大（4ページ〜）</translation>
    </message>
    <message>
        <source>大きさ(&amp;L)</source>
        <translation>大きさ(&amp;L)</translation>
    </message>
    <message>
        <source>書体(&amp;Y)</source>
        <translation>書体(&amp;Y)</translation>
    </message>
    <message>
        <source>かけ算</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>わり算</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>計算(&amp;J)</source>
        <translation>計算(&amp;J)</translation>
    </message>
    <message>
        <source>なし（わり切れる）</source>
        <translation>なし（わり切れる）</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>あまり(&amp;A)</source>
        <translation>あまり(&amp;A)</translation>
    </message>
    <message>
        <source>上の位から（84÷3）</source>
        <translation>上の位から（84÷3）</translation>
    </message>
    <message>
        <source>次の位から（156÷3）</source>
        <translation>次の位から（156÷3）</translation>
    </message>
    <message>
        <source>商のたつ位置(&amp;Q)</source>
        <translation>商のたつ位置(&amp;Q)</translation>
    </message>
    <message>
        <source>あり（412÷4＝103）</source>
        <translation>あり（412÷4＝103）</translation>
    </message>
    <message>
        <source>商の中の0(&amp;I)</source>
        <translation>商の中の0(&amp;I)</translation>
    </message>
    <message>
        <source>1回</source>
        <translation>1回</translation>
    </message>
    <message>
        <source>2回以上</source>
        <translation>2回以上</translation>
    </message>
    <message>
        <source>仮商の修正(&amp;X)</source>
        <translation>仮商の修正(&amp;X)</translation>
    </message>
    <message>
        <source>四捨五入（25→30）</source>
        <translation>四捨五入（25→30）</translation>
    </message>
    <message>
        <source>切り捨て（29→20）</source>
        <translation>切り捨て（29→20）</translation>
    </message>
    <message>
        <source>仮商の立て方</source>
        <translation>仮商の立て方</translation>
    </message>
    <message>
        <source>小数÷整数 8.4÷3</source>
        <translation>小数÷整数 8.4÷3</translation>
    </message>
    <message>
        <source>小数÷整数 0.84÷3</source>
        <translation>小数÷整数 0.84÷3</translation>
    </message>
    <message>
        <source>整数÷小数 84÷0.3</source>
        <translation>整数÷小数 84÷0.3</translation>
    </message>
    <message>
        <source>整数÷小数 84÷0.03</source>
        <translation>整数÷小数 84÷0.03</translation>
    </message>
    <message>
        <source>小数÷小数 8.4÷0.3</source>
        <translation>小数÷小数 8.4÷0.3</translation>
    </message>
    <message>
        <source>小数÷小数 8.4÷0.03</source>
        <translation>小数÷小数 8.4÷0.03</translation>
    </message>
    <message>
        <source>小数÷小数 0.84÷0.3</source>
        <translation>小数÷小数 0.84÷0.3</translation>
    </message>
    <message>
        <source>小数÷小数 0.84÷0.03</source>
        <translation>小数÷小数 0.84÷0.03</translation>
    </message>
    <message>
        <source>指定なし（整数はあまり、小数はわり切れるまで）</source>
        <translation>指定なし（整数はあまり、小数はわり切れるまで）</translation>
    </message>
    <message>
        <source>あまりを出す（一の位まで）</source>
        <translation>あまりを出す（一の位まで）</translation>
    </message>
    <message>
        <source>あまりを出す（1/10の位まで）</source>
        <translation>あまりを出す（1/10の位まで）</translation>
    </message>
    <message>
        <source>あまりを出す（1/100の位まで）</source>
        <translation>あまりを出す（1/100の位まで）</translation>
    </message>
    <message>
        <source>わり切れるまで</source>
        <translation>わり切れるまで</translation>
    </message>
    <message>
        <source>四捨五入（一の位まで）</source>
        <translation>四捨五入（一の位まで）</translation>
    </message>
    <message>
        <source>四捨五入（1/10の位まで）</source>
        <translation>四捨五入（1/10の位まで）</translation>
    </message>
    <message>
        <source>四捨五入（1/100の位まで）</source>
        <translation>四捨五入（1/100の位まで）</translation>
    </message>
    <message>
        <source>四捨五入（上から1けた）</source>
        <translation>四捨五入（上から1けた）</translation>
    </message>
    <message>
        <source>四捨五入（上から2けた）</source>
        <translation>四捨五入（上から2けた）</translation>
    </message>
    <message>
        <source>四捨五入（上から3けた）</source>
        <translation>四捨五入（上から3けた）</translation>
    </message>
    <message>
        <source>商(&amp;R)</source>
        <translation>商(&amp;R)</translation>
    </message>
    <message>
        <source>まとめ(&amp;1)</source>
        <translation>まとめ(&amp;1)</translation>
    </message>
    <message>
        <source>補助を減らす(&amp;2)</source>
        <translation>補助を減らす(&amp;2)</translation>
    </message>
    <message>
        <source>診断(&amp;3)</source>
        <translation>診断(&amp;3)</translation>
    </message>
</context>
</TS>
