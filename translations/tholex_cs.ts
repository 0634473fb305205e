<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Nováček</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Expert </source>
        <translation>Expert</translation>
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
        <translation>Tvůj tah</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>Můj tah</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>Moje výhra</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>Tvá výhra!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>Jeho výhra</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Tvá výhra!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Moje výhra!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>Remíza</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>Remíza!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>O hře Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Kdo hru vytvořil a jak ho zastihnout</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Název hry</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>Verze hry</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>Autor hry</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Napsat autorovi</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Otevře novou zprávu autorovi</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Otevře webovou stránku hry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Zavře toto okno</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>O tomto programu</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Vývojáři Tholexu, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verze %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Neočekávaná chyba</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, čtyři v řadě s neznámým</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>sloupec %1, řádek %2: počítač</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>sloupec %1, řádek %2: hráč</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>sloupec %1, řádek %2: prázdné</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Sloupec %1, plný</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Sloupec %1, %n volné pole</numerusform>
            <numerusform>Sloupec %1, %n volná pole</numerusform>
            <numerusform>Sloupec %1, %n volných polí</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>Sloupec %1 je plný: žádný další žeton se tam nevejde</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Vhodí tvůj žeton do sloupce %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>řádek %1, sloupce %2 až %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>sloupec %1, řádky %2 až %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>úhlopříčka ze sloupce %1, řádku %2 do sloupce %3, řádku %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Tvůj tah.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Tah počítače.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Počítač vyhrává: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Počítač vyhrává.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Vyhráváš: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Vyhráváš.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Trenér vyhrává: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Trenér vyhrává.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Remíza: deska je plná.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Deska je plná.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Tahy vzaty zpět.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nová hra.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Tvůj tah: sloupec %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>Počítač zahrál sloupec %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Trenér zahrál sloupec %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Rada: sloupec %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Deska</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 řádků po 7 sloupcích. Řádek 1 je spodní řádek, kam žeton dopadne nejdřív; sloupec 1 je vlevo.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Rada: sloupec %1 (dokázáno).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Tyto soubory se nepodařilo uložit ani načíst:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Jiný Tholex x4 (proces %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Jiný Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 už hraje ve složce %2. Nejprve ho zavři: dva programy v jedné složce by si navzájem přepisovaly, co se naučily.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Hraješ proti počítači na mřížce se sedmi sloupci a šesti řádky, každý se žetony své barvy. Žeton spadne na nejnižší volné pole svého sloupce. Vyhrává ten, kdo první seřadí čtyři žetony vodorovně, svisle nebo úhlopříčně. Plná mřížka bez řady je remíza.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Vlevo, Vpravo</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>posune kurzor sloupce (rozsvícené tlačítko sloupce)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>vhodí žeton do sloupce kurzoru</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 až 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>hned vhodí žeton do toho sloupce</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>nová partie („Nová hra“)</translation>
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
        <translation>vezme zpět tvůj poslední žeton i odpověď počítače</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>tato nápověda</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>vzhled</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>o hře</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>prochází tlačítky; mezerník stiskne dosažené tlačítko</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Pravé tlačítko myši</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>nabídka těchto příkazů</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Úrovně</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Každá úroveň, od „%1“ po „%2“, přináší vlastní obrázky a vlastní nastavení obou stran: jak často improvizují, jak přísně se drží svých nejlepších známých tahů a které jisté tahy (dokončit řadu, zastavit tu tvoji) vidí. Každá také určuje soubory zkušeností, ve kterých se strany učí.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Tato dvě čísla počítají záznamy zkušeností každé strany: pozice, na které narazila, každou se sloupcem v ní zahraným. Aktualizují se při každé nové partii.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Jak se počítač učí</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Nápověda Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Vynulovat statistiku</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Tvoje výsledky</translation>
    </message>
    <message>
        <source>won</source>
        <translation>výhry</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>remízy</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>prohry</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Vymazat tvoje výsledky na všech úrovních? Tuto akci nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Rozbor partie</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Pravidla a klávesy</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Pravidla, klávesy, úrovně a význam obou počítadel</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Tvoje výhry, remízy a prohry na každé úrovni</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Vymaže tvoje výsledky na všech úrovních, po dotazu</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Vypíše tvoje tahy z poslední partie s jejich přesnou hodnotou</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Zavře nápovědu</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Tlačítka mají vlastní klávesy: Alt s podtrženým písmenem.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>tlačítka sloupců: každé vhodí tvůj žeton do svého sloupce</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>zahodí rozehranou partii, aniž by se z ní kdokoli učil, a začne novou</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>počítač hned zahraje žeton, i když jsi na tahu ty</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>trenér za tebe zahraje tvůj žeton</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>zaškrtnuté: trenér hraje za tebe proti počítači partii za partií a oba se učí; zrušení zaškrtnutí uloží oba soubory zkušeností</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>opakování partií: zaškrtnuté, skončenou partii po krátké chvíli nahradí nová; zrušení zaškrtnutí zastaví i autohru</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>partie vyhrané počítačem, tebou a trenérem od spuštění programu</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>vrátí tato tři skóre na 0</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>modrozelené pole pod skóre: kdo je na tahu a jak partie skončila</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>úroveň hry (viz níže); její volba začne novou partii</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>nastavení obou stran; jeho otevření ukončí autohru i opakování a začne novou partii</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>obrázky žetonů a mřížky; jejich otevření ukončí autohru i opakování a začne novou partii</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>kdo hru vytvořil</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>uloží oba soubory zkušeností a nastavení a pak ukončí program; zavření okna udělá totéž</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Po vyhrané partii projde každá strana, která se má učit, tahy obou hráčů. Tahy vítěze se počítají jako vyhrané a sílí; tahy poraženého slábnou a zahodí se, když dál prohrávají. Remíza nic nenaučí. V autohře hraje trenér za tebe, takže se oba učí bez tebe.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Co se ukládá a kdy</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>nedohrané</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Kliknutí na desku</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>vhodí žeton do sloupce, na který klikneš</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Co se strany naučí, zůstává v paměti: konec partie nezapíše žádný soubor zkušeností. Oba soubory zkušeností se zapíší, když hru ukončíš nebo zavřeš okno, pokaždé když se autohra vypne, a tlačítky zkušeností v nastavení. Úroveň, volby a obrázky se zapíší, když hru ukončíš nebo zavřeš okno. Tvoje výsledky níže se zapíší po každé partii, kterou proti počítači dohraješ, a po každé, kterou před koncem opustíš kvůli nové hře: počítá se jako nedohraná.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>rada: značka ukáže nejlepší sloupec, kde je dokázaný, jinak sloupec, který by zahrál trenér</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Sloupec 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Vhodí tvůj žeton do sloupce 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Sloupec 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Vhodí tvůj žeton do sloupce 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Sloupec 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Vhodí tvůj žeton do sloupce 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Sloupec 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Vhodí tvůj žeton do sloupce 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Sloupec 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Vhodí tvůj žeton do sloupce 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Sloupec 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Vhodí tvůj žeton do sloupce 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Sloupec 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Vhodí tvůj žeton do sloupce 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Uloží zkušenosti a nastavení a pak ukončí hru</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Začne novou partii</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Tah počítače</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>Počítač zahraje další žeton</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Návrh</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>Trenér za tebe zahraje další žeton</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Otevře nastavení obou stran</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Otevře výběr obrázků, s vysoce kontrastním vzhledem</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Ukáže, kdo hru vytvořil</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Skóre na 0</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Vrátí tři skóre na nulu</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autohra</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>Trenér hraje proti počítači, partii za partií</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Skončenou partii nahradí nová</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Úroveň hry, s jejími obrázky a nastavením</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Úroveň hry</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Skóre počítače</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partie, které vyhrál počítač</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Skóre hráče</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partie, které jsi vyhrál</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Skóre trenéra</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partie, které vyhrál trenér</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Zkušenosti počítače</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Pozice, které se počítač naučil</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Zkušenosti trenéra</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Pozice, které se trenér naučil</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>Kdo je na tahu a jak skončila poslední partie</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Popisek skóre počítače</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Popisek tvého skóre</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Popisek skóre trenéra</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Popisek zkušeností počítače</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Popisek zkušeností trenéra</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Poslední tah, sloupec 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Označí sloupec 1 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Poslední tah, sloupec 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Označí sloupec 2 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Poslední tah, sloupec 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Označí sloupec 3 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Poslední tah, sloupec 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Označí sloupec 4 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Poslední tah, sloupec 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Označí sloupec 5 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Poslední tah, sloupec 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Označí sloupec 6 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Poslední tah, sloupec 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Označí sloupec 7 jako sloupec posledního žetonu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Tah počítače</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>Ná&amp;vrh</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>N&amp;astavení</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>&amp;Skóre na 0</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>Autohra</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Poz. počítače</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Poz. trenéra</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Vhodit žeton do rozsvíceného sloupce</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Vzít zpět</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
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
        <translation>Obrázek nelze načíst ani zobrazit</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Rozbor partie</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>načítání zkušeností</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>ukládání zkušeností</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Co hra právě dělá</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Průběh zkušeností</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Kolik ze souboru zkušeností je načteno nebo uloženo</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>remíza</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>nedokázáno</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Rozbor partie</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Dokazuje se tah %v z %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Tah</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sloupec</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Před</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Hodnoty jsou tvoje, počítané v tazích obou stran až po vítězný; sloupce jsou číslovány 1 až 7 zleva.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Dokazují se tvoje tahy...</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Žádný tah nepromarnil dokázanou výhru ani remízu.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>výhra za %n tah</numerusform>
            <numerusform>výhra za %n tahy</numerusform>
            <numerusform>výhra za %n tahů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>prohra za %n tah</numerusform>
            <numerusform>prohra za %n tahy</numerusform>
            <numerusform>prohra za %n tahů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>sloupec %1</numerusform>
            <numerusform>sloupec %1</numerusform>
            <numerusform>sloupec %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>výhra promarněna</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>remíza promarněna</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Tah %1 rozhodl partii: promarnil výhru; %2 by ji udržel.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Tah %1 rozhodl partii: promarnil remízu; %2 by ji udržel.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Tah %1 promarnil výhru: %2 by ji udržel.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Tah %1 promarnil remízu: %2 by ji udržel.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Žádný dokázaný tah nepromarnil výhru ani remízu.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n z tvých tahů se nepodařilo dokázat.</numerusform>
            <numerusform>%n z tvých tahů se nepodařilo dokázat.</numerusform>
            <numerusform>%n z tvých tahů se nepodařilo dokázat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdikt</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Udržel by</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zastavit</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>Hráč začíná...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>vždy</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nikdy</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>náhodně</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>po každé výhře</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>po každé prohře</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Prodleva</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>rychle</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>pomalu</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>Načíst předvolbu</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>Uložit předvolbu</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>uložit jako...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Trenér</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>Vyřadit tahy, které vyhrávají méně než</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% partií</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>nejméně</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>pokus</numerusform>
            <numerusform>pokusy</numerusform>
            <numerusform>pokusů</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Síla</translation>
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
        <translation>Novátorství</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>vždy dokončit vlastní řady</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>vždy blokovat řady soupeře</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>odmítat prohrávající tahy</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>Pomocná inteligence</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>učit se</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>Předvídání</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>Zkušenosti:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nové</translation>
    </message>
    <message>
        <source>save</source>
        <translation>uložit</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>uložit jako</translation>
    </message>
    <message>
        <source>load</source>
        <translation>načíst</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Hráč začíná</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Kdo zahraje první žeton partie</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Vždy začínáš ty</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>Počítač vždy začíná</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Kdo začne, rozhodne náhoda</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Začíná vítěz poslední partie</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Začíná poražený poslední partie</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Milisekundy mezi dvěma tahy v autohře</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Od rychlých po pomalé tahy v autohře</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Otevře výběr obrázků</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Načíst předvolbu</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Načte nastavení obou stran ze souboru předvoleb</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Uložit předvolbu</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Zapíše nastavení obou stran do používaného souboru předvoleb</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Uložit předvolbu jako</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Zapíše nastavení obou stran do souboru předvoleb podle tvého výběru</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Soubor předvoleb</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Používaný soubor předvoleb</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Počítač: vyřazování slabých tahů</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Počítač: Podíl vyhraných partií, pod nímž se zapamatovaný tah vyřadí</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Trenér: vyřazování slabých tahů</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Trenér: Podíl vyhraných partií, pod nímž se zapamatovaný tah vyřadí</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Počítač: procento výher</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Trenér: procento výher</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Počítač: pokusy</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Počítač: Nejméně tolik partií se zapamatovaný tah zkouší</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Trenér: pokusy</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Trenér: Nejméně tolik partií se zapamatovaný tah zkouší</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Počítač: hodnota pokusů</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Trenér: hodnota pokusů</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Počítač: síla</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Počítač: Jak daleko dopředu strana hledí</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Trenér: síla</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Trenér: Jak daleko dopředu strana hledí</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Počítač: hodnota síly</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Trenér: hodnota síly</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Počítač: novátorství</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Počítač: Jak často strana zkouší nový tah</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Trenér: novátorství</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Trenér: Jak často strana zkouší nový tah</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Počítač: hodnota novátorství</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Trenér: hodnota novátorství</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Počítač: dokončovat řady</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Počítač: Dokončí vlastní řadu čtyř, kdykoli může</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Trenér: dokončovat řady</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Trenér: Dokončí vlastní řadu čtyř, kdykoli může</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Počítač: blokovat řady soupeře</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Počítač: Zablokuje řadu čtyř druhé strany</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Trenér: blokovat řady soupeře</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Trenér: Zablokuje řadu čtyř druhé strany</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Počítač: odmítat prohrávající tahy</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Počítač: Vyhne se tahu, který dá výhru druhé straně</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Trenér: odmítat prohrávající tahy</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Trenér: Vyhne se tahu, který dá výhru druhé straně</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Počítač: pomocná inteligence</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Počítač: Používá pomocnou inteligenci</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Trenér: pomocná inteligence</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Trenér: Používá pomocnou inteligenci</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Počítač: učit se</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Počítač: Učí se ze svých partií</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Trenér: učit se</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Trenér: Učí se ze svých partií</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Počítač: soubor zkušeností</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Počítač: Soubor zkušeností strany</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Trenér: soubor zkušeností</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Trenér: Soubor zkušeností strany</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Počítač: nové zkušenosti</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Počítač: Začne stranu s prázdnými zkušenostmi</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Trenér: nové zkušenosti</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Trenér: Začne stranu s prázdnými zkušenostmi</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Počítač: uložit zkušenosti</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Počítač: Zapíše zkušenosti strany do jejího souboru</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Trenér: uložit zkušenosti</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Trenér: Zapíše zkušenosti strany do jejího souboru</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Počítač: uložit zkušenosti jako</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Počítač: Zapíše zkušenosti strany do souboru podle tvého výběru</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Trenér: uložit zkušenosti jako</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Trenér: Zapíše zkušenosti strany do souboru podle tvého výběru</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Počítač: načíst zkušenosti</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Počítač: Načte zkušenosti strany ze souboru</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Trenér: načíst zkušenosti</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Trenér: Načte zkušenosti strany ze souboru</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Počítač: předvídání</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Počítač: Kolik tahů dopředu strana prohledává</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Počítač: hodnota předvídání</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Trenér: předvídání</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Trenér: Kolik tahů dopředu strana prohledává</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Trenér: hodnota předvídání</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Zavře nastavení bez uložení změn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Ponechá nastavení a zavře okno</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Přepsat soubor zkušeností stejného jména?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Obrázek nelze načíst ani zobrazit</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>počítač</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Obrázek žetonu počítače</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Vybere obrázek žetonu počítače</translation>
    </message>
    <message>
        <source>player</source>
        <translation>hráč</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Obrázek žetonu hráče</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Vybere obrázek tvého žetonu</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Záblesk</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Obrázek záblesku</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Vybere obrázek kreslený přes vítěznou řadu</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Obrázek mřížky</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Vybere obrázek mřížky</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>vysoký kontrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Vysoký kontrast</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Žetony, které se liší tvarem i barvou, zachované na každé úrovni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Začne novou partii s těmito obrázky a zavře okno</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhled</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>Obrázky BMP</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>bez náhledu</translation>
    </message>
</context>
</TS>
