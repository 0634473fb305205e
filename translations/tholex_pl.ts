<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Expert </source>
        <translation>Ekspert</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>à toi de jouer</source>
        <translation>Twój ruch</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>Mój ruch</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>Wygrywam</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>Wygrywasz!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>On wygrywa</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Wygrywasz!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Wygrywam!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>Remis!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>O Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Kto zrobił grę i jak się z nim skontaktować</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Nazwa gry</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>Wersja gry</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>Autor gry</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Napisz do autora</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Otwiera nową wiadomość e-mail do autora</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Otwiera stronę WWW gry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Zamyka to okno</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Twórcy Tholeksa, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>wersja %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, cztery w rzędzie z nieznanym</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>kolumna %1, rząd %2: komputer</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>kolumna %1, rząd %2: gracz</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>kolumna %1, rząd %2: puste</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Kolumna %1, pełna</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Kolumna %1, %n wolne pole</numerusform>
            <numerusform>Kolumna %1, %n wolne pola</numerusform>
            <numerusform>Kolumna %1, %n wolnych pól</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>Kolumna %1 jest pełna: nie zmieści się tam żaden żeton</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Wrzuca twój żeton do kolumny %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>rząd %1, kolumny od %2 do %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>kolumna %1, rzędy od %2 do %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>przekątna od kolumny %1, rzędu %2 do kolumny %3, rzędu %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Twój ruch.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Ruch komputera.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Komputer wygrywa: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Komputer wygrywa.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Wygrywasz: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Wygrywasz.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Trener wygrywa: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Trener wygrywa.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Remis: plansza jest pełna.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Plansza jest pełna.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Ruchy cofnięte.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Twój ruch: kolumna %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>Komputer zagrał w kolumnie %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Trener zagrał w kolumnie %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Podpowiedź: kolumna %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 rzędów po 7 kolumn. Rząd 1 to dolny rząd, na który żeton spada najpierw; kolumna 1 jest po lewej.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rząd %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Podpowiedź: kolumna %1 (udowodniona).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Tych plików nie udało się zapisać ani wczytać:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Inny Tholex x4 (proces %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Inny Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 już gra w folderze %2. Najpierw go zamknij: dwa programy w jednym folderze nadpisywałyby sobie nawzajem to, czego się nauczyły.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Grasz przeciwko komputerowi na planszy o siedmiu kolumnach i sześciu rzędach, każdy żetonami własnego koloru. Żeton spada na najniższe wolne pole swojej kolumny. Wygrywa ten, kto pierwszy ułoży cztery żetony w linii: poziomo, pionowo lub po przekątnej. Pełna plansza bez linii to remis.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>W lewo, w prawo</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>przesuwa kursor kolumny (podświetlony przycisk kolumny)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>wrzuca żeton do kolumny kursora</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 do 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>od razu wrzuca żeton do tej kolumny</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>nowa partia („Nowa gra”)</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back your last token and the machine&apos;s answer</source>
        <translation>cofa twój ostatni żeton i odpowiedź komputera</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ta pomoc</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>wygląd</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>o grze</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>przechodzi po przyciskach; Spacja naciska osiągnięty przycisk</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Prawy przycisk myszy</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>menu tych poleceń</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Każdy poziom, od „%1” do „%2”, ma własne obrazki i własne ustawienia obu stron: jak często improwizują, jak ściśle trzymają się swoich najlepszych znanych ruchów i jakie pewne ruchy (dokończyć linię, zablokować twoją) widzą. Każdy podaje też pliki doświadczenia, w których strony się uczą.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Te dwie liczby liczą wpisy doświadczenia każdej strony: pozycje, które napotkała, każdą z kolumną w niej zagraną. Są aktualizowane przy każdej nowej partii.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Jak komputer się uczy</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Pomoc Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Twoje wyniki</translation>
    </message>
    <message>
        <source>won</source>
        <translation>wygrane</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>remisy</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>przegrane</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Wyzerować twoje wyniki na wszystkich poziomach? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Analiza partii</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Zasady i klawisze</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Zasady, klawisze, poziomy i znaczenie obu liczników</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Twoje wygrane, remisy i przegrane na każdym poziomie</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Zeruje twoje wyniki na wszystkich poziomach, po pytaniu</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Pokazuje twoje ruchy z ostatniej partii z ich dokładną wartością</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Zamyka pomoc</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Przyciski mają własne klawisze: Alt z podkreśloną literą.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>przyciski kolumn: każdy wrzuca twój żeton do swojej kolumny</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>porzuca trwającą grę, bez nauki z niej, i zaczyna nową</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>komputer od razu wrzuca żeton, nawet gdy to twój ruch</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>trener wrzuca twój żeton za ciebie</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>zaznaczone: trener gra twoją stroną przeciw komputerowi, gra po grze, i obaj się uczą; odznaczenie zapisuje oba pliki doświadczenia</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>zaznaczone: skończona gra po chwili ustępuje nowej; odznaczenie zatrzymuje też autogrę</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>gry wygrane przez komputer, przez ciebie i przez trenera od uruchomienia programu</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>zeruje te trzy wyniki</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>morskie pole pod wynikami: czyj jest ruch i jak skończyła się gra</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>poziom gry (zob. niżej); wybór poziomu zaczyna nową grę</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>ustawienia obu stron; ich otwarcie kończy autogrę i ponawianie oraz zaczyna nową grę</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>obrazki żetonów i planszy; ich otwarcie kończy autogrę i ponawianie oraz zaczyna nową grę</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>kto zrobił grę</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>zapisuje oba pliki doświadczenia i ustawienia, a potem kończy program; zamknięcie okna robi to samo</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Po wygranej grze każda strona, która ma się uczyć, przechodzi ruchy obu graczy. Ruchy zwycięzcy liczą się jako wygrane i się wzmacniają; ruchy przegranego słabną i odpadają, gdy dalej przegrywają. Remis niczego nie uczy. W autogrze trener gra twoją stroną, więc obaj uczą się bez ciebie.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Co i kiedy jest zapisywane</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>przerwane</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Kliknięcie planszy</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>wrzuca żeton do klikniętej kolumny</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>To, czego uczą się strony, zostaje w pamięci: koniec gry nie zapisuje żadnego pliku doświadczenia. Oba pliki doświadczenia są zapisywane, gdy wychodzisz lub zamykasz okno, za każdym razem, gdy autogra się wyłącza, oraz przyciskami doświadczenia w ustawieniach. Poziom, opcje i obrazki są zapisywane, gdy wychodzisz lub zamykasz okno. Twoje wyniki poniżej są zapisywane po każdej grze, którą kończysz z komputerem, oraz po każdej, którą porzucasz dla nowej przed jej końcem: liczy się jako przerwana.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>podpowiedź: znacznik pokazuje najlepszą kolumnę, gdy jest udowodniona, a inaczej kolumnę, którą zagrałby trener</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Kolumna 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Wrzuca twój żeton do kolumny 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Kolumna 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Wrzuca twój żeton do kolumny 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Kolumna 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Wrzuca twój żeton do kolumny 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Kolumna 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Wrzuca twój żeton do kolumny 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Kolumna 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Wrzuca twój żeton do kolumny 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Kolumna 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Wrzuca twój żeton do kolumny 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Kolumna 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Wrzuca twój żeton do kolumny 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Zapisuje doświadczenie i ustawienia, a potem kończy grę</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Zaczyna nową partię</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>Komputer zagrywa następny żeton</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestia</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>Trener zagrywa za ciebie następny żeton</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Otwiera ustawienia obu stron</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Otwiera wybór obrazków, z wyglądem o wysokim kontraście</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Pokazuje, kto zrobił grę</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Zeruj wyniki</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Ustawia trzy wyniki z powrotem na zero</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autogra</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>Trener gra z komputerem, partia za partią</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Ponawiaj</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Zakończona partia jest zastępowana nową</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Poziom gry, z jego obrazkami i ustawieniami</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Poziom gry</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Wynik komputera</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partie wygrane przez komputer</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Wynik gracza</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partie wygrane przez ciebie</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Wynik trenera</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partie wygrane przez trenera</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Doświadczenie komputera</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Pozycje nauczone przez komputer</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Doświadczenie trenera</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Pozycje nauczone przez trenera</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>Czyj jest ruch i jak zakończyła się ostatnia partia</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Etykieta wyniku komputera</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Etykieta twojego wyniku</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Etykieta wyniku trenera</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Etykieta doświadczenia komputera</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Etykieta doświadczenia trenera</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Ostatni ruch, kolumna 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Oznacza kolumnę 1 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Ostatni ruch, kolumna 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Oznacza kolumnę 2 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Ostatni ruch, kolumna 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Oznacza kolumnę 3 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Ostatni ruch, kolumna 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Oznacza kolumnę 4 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Ostatni ruch, kolumna 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Oznacza kolumnę 5 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Ostatni ruch, kolumna 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Oznacza kolumnę 6 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Ostatni ruch, kolumna 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Oznacza kolumnę 7 jako kolumnę ostatniego żetonu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Ruch komp.</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>&amp;Sugestia</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>Zeruj &amp;wyniki</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>Autogra</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>Ponawiaj</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Poz. komp.</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Poz. trenera</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Wrzuć żeton do podświetlonej kolumny</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Nie można wczytać ani pokazać obrazka</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Analiza partii</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>wczytywanie doświadczenia</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>zapisywanie doświadczenia</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Co robi teraz gra</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Postęp doświadczenia</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Jaka część pliku doświadczenia jest wczytana lub zapisana</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>nieudowodnione</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Analiza partii</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Dowodzenie ruchu %v z %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Wartości są twoje, liczone w ruchach obu stron aż do zwycięskiego; kolumny są numerowane od 1 do 7 od lewej.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Dowodzenie twoich ruchów...</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Żaden ruch nie stracił udowodnionej wygranej ani remisu.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>wygrana w %n ruchu</numerusform>
            <numerusform>wygrana w %n ruchach</numerusform>
            <numerusform>wygrana w %n ruchach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>przegrana w %n ruchu</numerusform>
            <numerusform>przegrana w %n ruchach</numerusform>
            <numerusform>przegrana w %n ruchach</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>kolumna %1</numerusform>
            <numerusform>kolumna %1</numerusform>
            <numerusform>kolumna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>wygrana stracona</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>remis stracony</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Ruch %1 rozstrzygnął partię: stracił wygraną; %2 by ją utrzymała.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Ruch %1 rozstrzygnął partię: stracił remis; %2 by go utrzymała.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Ruch %1 stracił wygraną: %2 by ją utrzymała.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Ruch %1 stracił remis: %2 by go utrzymała.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Żaden udowodniony ruch nie stracił wygranej ani remisu.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n z twoich ruchów nie dał się udowodnić.</numerusform>
            <numerusform>%n z twoich ruchów nie dały się udowodnić.</numerusform>
            <numerusform>%n z twoich ruchów nie dało się udowodnić.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Werdykt</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Utrzymywała</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>Gracz zaczyna...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>zawsze</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>losowo</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>po każdym zwycięstwie</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>po każdej porażce</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>szybko</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>wolno</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>zapisz jako...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Trener</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>Odrzucaj ruchy, gdy poniżej</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% wygranych</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>co najmniej</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>próba</numerusform>
            <numerusform>próby</numerusform>
            <numerusform>prób</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>inovation</source>
        <translation>Nowatorstwo</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>zawsze kończ własne rzędy</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>zawsze blokuj rzędy przeciwnika</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>odrzucaj przegrywające ruchy</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>Inteligencja pomocnicza</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>ucz się</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>Przewidywanie</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>Doświadczenie:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowe</translation>
    </message>
    <message>
        <source>save</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>zapisz jako</translation>
    </message>
    <message>
        <source>load</source>
        <translation>wczytaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Gracz zaczyna</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Kto zagrywa pierwszy żeton partii</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Zawsze zaczynasz ty</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>Komputer zawsze zaczyna</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Los decyduje, kto zaczyna</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Zaczyna zwycięzca ostatniej partii</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Zaczyna przegrany ostatniej partii</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Milisekundy między dwoma ruchami w autogrze</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Od szybkich do wolnych ruchów w autogrze</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Otwiera wybór obrazków</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Wczytuje ustawienia obu stron z pliku profilu</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Zapisuje ustawienia obu stron do używanego pliku profilu</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Zapisz profil jako</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Zapisuje ustawienia obu stron do wybranego pliku profilu</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Plik profilu</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Używany plik profilu</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Komputer: odrzucanie słabych ruchów</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Komputer: Odsetek wygranych partii, poniżej którego zapamiętany ruch jest odrzucany</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Trener: odrzucanie słabych ruchów</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Trener: Odsetek wygranych partii, poniżej którego zapamiętany ruch jest odrzucany</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Komputer: procent wygranych</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Trener: procent wygranych</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Komputer: próby</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Komputer: Przez ile partii co najmniej próbuje się zapamiętanego ruchu</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Trener: próby</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Trener: Przez ile partii co najmniej próbuje się zapamiętanego ruchu</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Komputer: wartość prób</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Trener: wartość prób</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Komputer: siła</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Komputer: Jak daleko naprzód patrzy strona</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Trener: siła</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Trener: Jak daleko naprzód patrzy strona</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Komputer: wartość siły</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Trener: wartość siły</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Komputer: nowatorstwo</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Komputer: Jak często strona próbuje nowego ruchu</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Trener: nowatorstwo</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Trener: Jak często strona próbuje nowego ruchu</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Komputer: wartość nowatorstwa</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Trener: wartość nowatorstwa</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Komputer: kończenie rzędów</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Komputer: Kończy własny rząd czterech, gdy tylko może</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Trener: kończenie rzędów</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Trener: Kończy własny rząd czterech, gdy tylko może</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Komputer: blokowanie rzędów przeciwnika</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Komputer: Blokuje rząd czterech drugiej strony</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Trener: blokowanie rzędów przeciwnika</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Trener: Blokuje rząd czterech drugiej strony</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Komputer: odrzucanie przegrywających ruchów</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Komputer: Unika ruchu, który daje wygraną drugiej stronie</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Trener: odrzucanie przegrywających ruchów</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Trener: Unika ruchu, który daje wygraną drugiej stronie</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Komputer: inteligencja pomocnicza</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Komputer: Korzysta z inteligencji pomocniczej</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Trener: inteligencja pomocnicza</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Trener: Korzysta z inteligencji pomocniczej</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Komputer: uczenie się</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Komputer: Uczy się na własnych partiach</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Trener: uczenie się</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Trener: Uczy się na własnych partiach</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Komputer: plik doświadczenia</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Komputer: Plik doświadczenia strony</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Trener: plik doświadczenia</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Trener: Plik doświadczenia strony</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Komputer: nowe doświadczenie</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Komputer: Zaczyna stronę z pustym doświadczeniem</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Trener: nowe doświadczenie</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Trener: Zaczyna stronę z pustym doświadczeniem</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Komputer: zapisz doświadczenie</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Komputer: Zapisuje doświadczenie strony do jej pliku</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Trener: zapisz doświadczenie</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Trener: Zapisuje doświadczenie strony do jej pliku</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Komputer: zapisz doświadczenie jako</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Komputer: Zapisuje doświadczenie strony do wybranego pliku</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Trener: zapisz doświadczenie jako</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Trener: Zapisuje doświadczenie strony do wybranego pliku</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Komputer: wczytaj doświadczenie</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Komputer: Wczytuje doświadczenie strony z pliku</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Trener: wczytaj doświadczenie</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Trener: Wczytuje doświadczenie strony z pliku</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Komputer: przewidywanie</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Komputer: Ile ruchów naprzód przeszukuje strona</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Komputer: wartość przewidywania</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Trener: przewidywanie</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Trener: Ile ruchów naprzód przeszukuje strona</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Trener: wartość przewidywania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Zamyka ustawienia bez zachowania zmian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Zachowuje ustawienia i zamyka okno</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Nadpisać plik doświadczenia o tej samej nazwie?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Nie można wczytać ani pokazać obrazka</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>komp.</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Obrazek żetonu komputera</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Wybiera obrazek żetonu komputera</translation>
    </message>
    <message>
        <source>player</source>
        <translation>gracz</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Obrazek żetonu gracza</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Wybiera obrazek twojego żetonu</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Błysk</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Obrazek błysku</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Wybiera obrazek rysowany na wygrywającej linii</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Obrazek planszy</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Wybiera obrazek planszy</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>wysoki kontrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Żetony różniące się kształtem i kolorem, zachowane na każdym poziomie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Zaczyna nową partię z tymi obrazkami i zamyka okno</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Wygląd</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>Obrazy BMP</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>brak podglądu</translation>
    </message>
</context>
</TS>
