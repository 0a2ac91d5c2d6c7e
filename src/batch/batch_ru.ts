<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>batch</name>
    <message>
        <source>unknown field</source>
        <translation>неизвестное поле</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>must be a number</source>
        <translation>должно быть числом</translation>
    </message>
    <message>
        <source>must be a text</source>
        <translation>должно быть текстом</translation>
    </message>
    <message>
        <source>must lie within %1 ... %2</source>
        <translation>должно лежать в пределах от %1 до %2</translation>
    </message>
    <message>
        <source>must be more than %1 and at most %2</source>
        <translation>должно быть больше %1 и не больше %2</translation>
    </message>
    <message>
        <source>must be a whole number %1 ... %2</source>
        <translation>должно быть целым числом от %1 до %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>длиннее %1 символов</translation>
    </message>
    <message>
        <source>must not hold line breaks or control characters</source>
        <translation>не должно содержать переводов строки и управляющих символов</translation>
    </message>
    <message>
        <source>cannot be written in Windows-1251</source>
        <translation>содержит символы, которых нет в кодировке Windows-1251</translation>
    </message>
    <message>
        <source>must be a grade or {&quot;ry&quot;: %1 ... %2}</source>
        <translation>должно быть классом стали или Ry от %1 до %2 МПа</translation>
    </message>
    <message>
        <source>steel %1 is not a grade of %2 (grades: %3; or {&quot;ry&quot;: %4 ... %5})</source>
        <translation>сталь %1 не входит в классы стали по %2 (классы: %3; или Ry от %4 до %5 МПа)</translation>
    </message>
    <message>
        <source>unknown steel %1 (grades: %2; or {&quot;ry&quot;: %3 ... %4})</source>
        <translation>неизвестная сталь %1 (классы: %2; или Ry от %3 до %4 МПа)</translation>
    </message>
    <message>
        <source>must be {&quot;rule&quot;: 1 ... 4} or {&quot;value&quot;: %1 ... %2}</source>
        <translation>должно быть правилом 1 … 4 или значением от %1 до %2</translation>
    </message>
    <message>
        <source>must be {&quot;value&quot;: %1 ... %2}</source>
        <translation>должно быть значением от %1 до %2</translation>
    </message>
    <message>
        <source>a rule applies to compression only; a member in tension takes {&quot;value&quot;: %1 ... %2}</source>
        <translation>правило задается только для сжатого стержня; растянутому задайте значение от %1 до %2</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>должно быть объектом JSON</translation>
    </message>
    <message>
        <source>must be an object with a passport and members</source>
        <translation>должен быть объектом JSON с паспортом (passport) и стержнями (members)</translation>
    </message>
    <message>
        <source>type %1 takes only 0</source>
        <translation>для типа сечения %1 допустим только 0</translation>
    </message>
    <message>
        <source>type 1 takes 0 or 1</source>
        <translation>для типа сечения 1 допустимы 0 или 1</translation>
    </message>
    <message>
        <source>type 9 takes 0, 2, 3 or 4</source>
        <translation>для типа сечения 9 допустимы 0, 2, 3 или 4</translation>
    </message>
    <message>
        <source>only for type 5</source>
        <translation>задается только для тавров (тип сечения 5)</translation>
    </message>
    <message>
        <source>must be &quot;all&quot;, &quot;beam&quot;, &quot;column&quot; or &quot;wide&quot;</source>
        <translation>должно быть &quot;all&quot; (все), &quot;beam&quot; (балочные), &quot;column&quot; (колонные) или &quot;wide&quot; (широкополочные)</translation>
    </message>
    <message>
        <source>no row %1 in the catalogue of section type %2 (variant %3)</source>
        <translation>в сортаменте типа сечения %2 (вариант %3) нет профиля %1</translation>
    </message>
    <message>
        <source>must be &quot;compression&quot; or &quot;tension&quot;</source>
        <translation>должно быть &quot;compression&quot; (сжатие) или &quot;tension&quot; (растяжение)</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;, &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>должно быть «%1», «%2» или «%3»</translation>
    </message>
    <message>
        <source>must be a file name, not a path</source>
        <translation>должно быть именем файла, а не путем к нему</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <translation>не является правильным текстом JSON (строка %1, столбец %2: %3)</translation>
    </message>
    <message>
        <source>given both in the project file and as a CSV file</source>
        <translation>заданы и в файле проекта, и в файле CSV</translation>
    </message>
    <message>
        <source>must be a non-empty list</source>
        <translation>должны быть непустым списком</translation>
    </message>
    <message>
        <source>more than %1 members; a project holds at most %1</source>
        <translation>больше %1 стержней; в проекте их может быть не более %1</translation>
    </message>
    <message>
        <source>the CSV file has no header line</source>
        <translation>в файле CSV нет строки заголовков</translation>
    </message>
    <message>
        <source>row: more cells than column heads</source>
        <translation>ячеек больше, чем заголовков столбцов</translation>
    </message>
    <message>
        <source>given both as a cell and as %1.* cells</source>
        <translation>задано и одной ячейкой, и ячейками %1.*</translation>
    </message>
    <message>
        <source>the CSV file lists no member</source>
        <translation>в файле CSV нет ни одного стержня</translation>
    </message>
    <message>
        <source>given more than once (line %1)</source>
        <translation>задано больше одного раза (строка %1)</translation>
    </message>
    <message>
        <source>given more than once (columns %1 and %2 of the head line)</source>
        <translation>задано больше одного раза (столбцы %1 и %2 строки заголовков)</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>открытая здесь кавычка не закрыта</translation>
    </message>
    <message>
        <source>larger than %1; not read</source>
        <translation>файл больше %1; не прочитан</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>файл не удается прочитать: %1</translation>
    </message>
    <message>
        <source>a number with a decimal comma: use a point (a decimal comma is read where &apos;;&apos; separates the cells)</source>
        <translation>число с десятичной запятой: используйте точку (запятая читается как десятичный знак, когда ячейки разделены «;»)</translation>
    </message>
    <message>
        <source>at most %1 digits after the point</source>
        <translation>не более %1 знаков после точки</translation>
    </message>
    <message>
        <source>steel %1 has no row for this section type in table %2 of SP 16.13330.2017</source>
        <translation>для стали %1 нет строки этого типа сечения в таблице %2 СП 16.13330.2017</translation>
    </message>
    <message>
        <source>rolled thickness t = %1 mm lies outside the range of steel %2 (%3 to %4 mm)</source>
        <translation>толщина проката t = %1 мм вне диапазона толщин стали %2 (%3 … %4 мм)</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>в отчет не записывается</translation>
    </message>
    <message>
        <source>no row has a rolled thickness within the range of steel %1 (%2 to %3 mm)</source>
        <translation>нет профиля с толщиной проката в диапазоне стали %1 (%2 … %3 мм)</translation>
    </message>
    <message>
        <source>no row meets the strength check sigma &lt;= Ry*gammaC; the closest is %1 with sigma/(Ry*gammaC) = %2</source>
        <translation>ни один профиль не проходит проверку прочности σ ≤ Ry·γc; ближайший %1, σ/(Ry·γc) = %2</translation>
    </message>
    <message>
        <source>no row meets the stability check sigma &lt;= Ry*gammaC; the closest is %1 with sigma/(Ry*gammaC) = %2</source>
        <translation>ни один профиль не проходит проверку устойчивости σ ≤ Ry·γc; ближайший %1, σ/(Ry·γc) = %2</translation>
    </message>
    <message>
        <source>no row that meets the strength check meets lambda_max &lt;= lambda_u; the closest is %1 with lambda_max/lambda_u = %2</source>
        <translation>ни один профиль, проходящий проверку прочности, не проходит по гибкости λmax ≤ λu; ближайший %1, λmax/λu = %2</translation>
    </message>
    <message>
        <source>no row that meets the stability check meets lambda_max &lt;= lambda_u; the closest is %1 with lambda_max/lambda_u = %2</source>
        <translation>ни один профиль, проходящий проверку устойчивости, не проходит по гибкости λmax ≤ λu; ближайший %1, λmax/λu = %2</translation>
    </message>
    <message>
        <source>no row that meets the stability and slenderness checks meets the local stability check; the closest is %1 with %2 = %3 of its limit</source>
        <translation>ни один профиль, проходящий проверки устойчивости и гибкости, не проходит проверку местной устойчивости; ближайший %1 (%2, отношение к пределу %3)</translation>
    </message>
    <message>
        <source>strength: sigma = %1 MPa &gt; Ry*gammaC = %2 MPa</source>
        <translation>прочность: σ = %1 МПа &gt; Ry·γc = %2 МПа</translation>
    </message>
    <message>
        <source>stability: sigma = %1 MPa &gt; Ry*gammaC = %2 MPa</source>
        <translation>устойчивость: σ = %1 МПа &gt; Ry·γc = %2 МПа</translation>
    </message>
    <message>
        <source>slenderness: lambda_max = %1 &gt; lambda_u = %2</source>
        <translation>гибкость: λmax = %1 &gt; λu = %2</translation>
    </message>
    <message>
        <source>local stability: %1 %2 &gt; %3</source>
        <translation>местная устойчивость %1 не обеспечена: %2 &gt; %3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <comment>label, field, what</comment>
        <translation>%1, поле «%2»: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>label, what</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>field, what</comment>
        <translation>Поле «%1»: %2</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <comment>label, line, what</comment>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>member %1 (%2)</source>
        <translation>Стержень %1 %2</translation>
    </message>
    <message>
        <source>member %1</source>
        <translation>Стержень %1</translation>
    </message>
    <message>
        <source>passport</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>members</source>
        <translation>Стержни</translation>
    </message>
    <message>
        <source>section</source>
        <comment>the field of a member that fails its checks</comment>
        <translation>сечение</translation>
    </message>
    <message>
        <source>; written with the failure shown</source>
        <translation>; записан в отчет с невыполненной проверкой</translation>
    </message>
    <message>
        <source>usage: kelvor-batch PROJECT.json [--members MEMBERS.csv] [--out DIR] [--json]
                    [--takeoff TAKEOFF.csv] [--quiet] [--jobs N]
  PROJECT.json   the passport and the members of the truss (JSON)
  --members FILE the members as a CSV file (column heads: the field names);
                 PROJECT.json then holds the passport only
  --out DIR      write the report and the table into DIR (created when missing)
  --json         print a summary of every member on standard output
  --takeoff FILE write the steel takeoff of the members written as CSV
  --quiet        no progress lines
  --jobs N       design N members at once (default: one per processor core);
                 the files are the same whatever N
</source>
        <translation>использование: kelvor-batch ПРОЕКТ.json [--members СТЕРЖНИ.csv] [--out ПАПКА] [--json]
                    [--takeoff ВЕДОМОСТЬ.csv] [--quiet] [--jobs N]
  ПРОЕКТ.json    паспорт и стержни фермы (JSON)
  --members ФАЙЛ стержни в файле CSV (заголовки столбцов: имена полей);
                 ПРОЕКТ.json тогда содержит только паспорт
  --out ПАПКА    записать отчет и таблицу в ПАПКУ (создается, если ее нет)
  --json         вывести сводку по каждому стержню на стандартный вывод
  --takeoff ФАЙЛ записать ведомость расхода стали записанных стержней в CSV
  --quiet        без строк о ходе расчета
  --jobs N       рассчитывать N стержней одновременно (по умолчанию по одному
                 на ядро процессора); файлы не зависят от N
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--out needs a folder name, not an empty text</source>
        <translation>для --out нужно имя папки, а не пустой текст</translation>
    </message>
    <message>
        <source>--jobs needs a whole number from 1 to %1</source>
        <translation>для --jobs нужно целое число от 1 до %1</translation>
    </message>
    <message>
        <source>--takeoff needs a file name, not an empty text</source>
        <translation>для --takeoff нужно имя файла, а не пустой текст</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>no project file given</source>
        <translation>не задан файл проекта</translation>
    </message>
    <message>
        <source>%1 problem(s) in the input; nothing written</source>
        <translation>ошибок во входных данных: %1; ничего не записано</translation>
    </message>
    <message>
        <source>%1: the output folder cannot be created or entered</source>
        <translation>%1: папку результатов не удается создать или открыть</translation>
    </message>
    <message>
        <source>%1 of %2 members designed</source>
        <translation>рассчитано стержней: %1 из %2</translation>
    </message>
    <message>
        <source>the --json summary could not be written to standard output: %1</source>
        <translation>сводку --json не удалось записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: не удается записать: %2</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>текст пуст</translation>
    </message>
    <message>
        <source>more text after the project&apos;s value</source>
        <translation>после значения проекта есть еще текст</translation>
    </message>
    <message>
        <source>not a value</source>
        <translation>недопустимое значение</translation>
    </message>
    <message>
        <source>a key is missing</source>
        <translation>нет имени поля</translation>
    </message>
    <message>
        <source>a colon is missing after a key</source>
        <translation>нет двоеточия после имени поля</translation>
    </message>
    <message>
        <source>a comma or &apos;}&apos; is missing after a field of an object</source>
        <translation>нет запятой или «}» после поля объекта</translation>
    </message>
    <message>
        <source>a comma or &apos;]&apos; is missing after an element of a list</source>
        <translation>нет запятой или «]» после элемента списка</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>после \u нет четырех шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>a \u escape of half a surrogate pair</source>
        <translation>\u задает половину суррогатной пары</translation>
    </message>
    <message>
        <source>an invalid escape in a text</source>
        <translation>недопустимая escape-последовательность в тексте</translation>
    </message>
    <message>
        <source>a text without its closing quote</source>
        <translation>текст без закрывающей кавычки</translation>
    </message>
    <message>
        <source>a number too large</source>
        <translation>слишком большое число</translation>
    </message>
    <message>
        <source>no digits after a decimal point</source>
        <translation>нет цифр после десятичной точки</translation>
    </message>
    <message>
        <source>no digits in an exponent</source>
        <translation>нет цифр в показателе степени</translation>
    </message>
    <message>
        <source>nested more than 1024 levels deep</source>
        <translation>вложенность глубже 1024 уровней</translation>
    </message>
    <message>
        <source>a syntax error</source>
        <translation>синтаксическая ошибка</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>символ NUL</translation>
    </message>
    <message>
        <source>the text ends before the project does</source>
        <translation>текст обрывается раньше конца проекта</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>недопустимая последовательность UTF-8</translation>
    </message>
    <message>
        <source>a line break or control character in a text</source>
        <translation>перевод строки или управляющий символ в тексте</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>должно быть одним из значений %1</translation>
    </message>
    <message>
        <source>must be a list of at most %1 objects</source>
        <translation>должно быть списком не более чем из %1 объектов</translation>
    </message>
    <message>
        <source>the truss cannot be designed: %1</source>
        <translation>ферму нельзя рассчитать: %1</translation>
    </message>
</context>
</TS>
