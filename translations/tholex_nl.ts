<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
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
        <translation>Jouw zet</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>Mijn zet</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>Ik win</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>Jij wint!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>Hij wint</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Jij wint!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Ik win!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>Remise!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>Over Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Wie het spel gemaakt heeft en hoe je hem bereikt</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>De naam van het spel</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>De versie van het spel</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>De auteur van het spel</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>De auteur schrijven</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Opent een nieuwe e-mail aan de auteur</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Opent de website van het spel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Sluit dit venster</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>De ontwikkelaars van Tholex, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versie %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, vier op een rij tegen het onbekende</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>kolom %1, rij %2: computer</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>kolom %1, rij %2: speler</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>kolom %1, rij %2: leeg</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Kolom %1, vol</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Kolom %1, %n vrij</numerusform>
            <numerusform>Kolom %1, %n vrij</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>Kolom %1 is vol: daar past geen schijf meer in</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Laat je schijf in kolom %1 vallen</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>rij %1, kolommen %2 tot %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>kolom %1, rijen %2 tot %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonaal van kolom %1, rij %2 tot kolom %3, rij %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Jouw zet.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Zet van de computer.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>De computer wint: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>De computer wint.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Jij wint: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Jij wint.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>De trainer wint: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>De trainer wint.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Remise: het bord is vol.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Het bord is vol.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Zetten teruggenomen.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Jij speelde kolom %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>De computer speelde kolom %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>De trainer speelde kolom %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Tip: kolom %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 rijen van 7 kolommen. Rij 1 is de onderste rij, waar een schijf het eerst landt; kolom 1 is links.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Tip: kolom %1 (bewezen).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Deze bestanden konden niet worden opgeslagen of geladen:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Een ander Tholex x4 (proces %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Een ander Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 speelt al in de map %2. Sluit die eerst: twee programma&apos;s in één map zouden elkaars geleerde kennis overschrijven.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Het spel</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Je speelt tegen de computer op een rooster van zeven kolommen en zes rijen, elk met schijven in de eigen kleur. Een schijf valt naar het laagste vrije vak van haar kolom. Wie als eerste vier schijven op een rij legt, horizontaal, verticaal of diagonaal, wint. Een vol rooster zonder rij is remise.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>de kolomcursor verplaatsen (de verlichte kolomknop)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>een schijf in de kolom van de cursor laten vallen</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 tot 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>meteen een schijf in die kolom laten vallen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>een nieuwe partij („Nieuw spel”)</translation>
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
        <translation>je laatste schijf en het antwoord van de computer terugnemen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>deze hulp</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>het uiterlijk</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>over het spel</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>langs de knoppen gaan; Spatie drukt de bereikte knop in</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklik</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>een menu met deze opdrachten</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Elk niveau, van %1 tot %2, brengt eigen afbeeldingen en eigen instellingen voor beide kanten mee: hoe vaak ze improviseren, hoe strikt ze zich aan hun best bekende zetten houden en welke zekere zetten (een rij afmaken, de jouwe stoppen) ze zien. Elk noemt ook de ervaringsbestanden waarin de kanten leren.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Deze twee getallen tellen de regels in de ervaring van elke kant: de posities die ze is tegengekomen, elk met de kolom die ervandaan is gespeeld. Ze worden bij elke nieuwe partij bijgewerkt.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Hoe de computer leert</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Hulp bij Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Jouw resultaten</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Je resultaten op alle niveaus wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Partij nabespreken</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Regels en toetsen</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>De regels, de toetsen, de niveaus en wat de twee tellers betekenen</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Je overwinningen, remises en nederlagen tegen elk niveau</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Wist je resultaten op alle niveaus, na een vraag</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Toont je zetten van de laatste partij met hun exacte waarde</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Sluit de hulp</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>De knoppen hebben hun eigen toetsen: Alt met de onderstreepte letter.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Het venster</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>de kolomknoppen: elk laat je schijf in zijn kolom vallen</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>geeft het lopende spel op, zonder ervan te leren, en begint een nieuw</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>de computer zet meteen een schijf, ook als jij aan zet bent</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>de trainer zet je schijf voor je</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>aangevinkt speelt de trainer jouw kant tegen de computer, spel na spel, en leren beide; uitvinken slaat beide ervaringsbestanden op</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>aangevinkt wordt een afgelopen spel na korte tijd door een nieuw vervangen; uitvinken stopt ook het zelfspel</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>de spellen die de computer, jij en de trainer sinds de start van het programma gewonnen hebben</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>zet deze drie scores terug op 0</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>het blauwgroene vak onder de scores: wie aan zet is en hoe het spel afliep</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>het spelniveau (zie onder); een keuze begint een nieuw spel</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>de instellingen van beide kanten; openen beëindigt zelfspel en herstart en begint een nieuw spel</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>de plaatjes van de schijven en het rooster; openen beëindigt zelfspel en herstart en begint een nieuw spel</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>wie het spel gemaakt heeft</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>slaat beide ervaringsbestanden en de instellingen op en sluit dan het programma; het venster sluiten doet hetzelfde</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Na een gewonnen spel loopt elke kant die moet leren de zetten van beide spelers na. De zetten van de winnaar tellen als gewonnen en worden sterker; die van de verliezer worden zwakker en vallen af als ze blijven verliezen. Remise leert niets. In zelfspel speelt de trainer jouw kant, dus leren beide zonder jou.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Wat wanneer wordt opgeslagen</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>afgebroken</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Klik op het bord</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>een schijf in de aangeklikte kolom laten vallen</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Wat de kanten leren, blijft in het geheugen: het einde van een spel schrijft geen ervaringsbestand. Beide ervaringsbestanden worden geschreven als je stopt of het venster sluit, telkens als zelfspel uitgaat, en door de ervaringsknoppen van de instellingen. Het niveau, de opties en de plaatjes worden geschreven als je stopt of het venster sluit. Je resultaten hieronder worden geschreven na elk spel dat je tegen de computer uitspeelt, en na elk spel dat je voor het einde verlaat voor een nieuw: dat telt als afgebroken.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>tip: een markering toont een beste kolom waar die bewezen is, anders de kolom die de trainer zou spelen</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Kolom 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Laat je schijf in kolom 1 vallen</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Kolom 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Laat je schijf in kolom 2 vallen</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Kolom 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Laat je schijf in kolom 3 vallen</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Kolom 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Laat je schijf in kolom 4 vallen</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Kolom 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Laat je schijf in kolom 5 vallen</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Kolom 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Laat je schijf in kolom 6 vallen</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Kolom 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Laat je schijf in kolom 7 vallen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Slaat de ervaring en de instellingen op en sluit dan het spel af</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Begint een nieuwe partij</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Computer zet</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>De computer speelt de volgende schijf</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestie</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>De trainer speelt de volgende schijf voor je</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Opent de instellingen van beide kanten</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Opent de keuze van de afbeeldingen, met het uiterlijk met hoog contrast</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Toont wie het spel gemaakt heeft</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Score op 0</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Zet de drie scores terug op nul</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Zelfspel</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>De trainer speelt tegen de computer, partij na partij</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Herstart</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Een afgelopen partij wordt door een nieuwe vervangen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Het spelniveau, met de eigen afbeeldingen en instellingen</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Spelniveau</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Score van de computer</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partijen die de computer gewonnen heeft</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Score van de speler</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partijen die jij gewonnen hebt</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Score van de trainer</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partijen die de trainer gewonnen heeft</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Ervaring van de computer</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Posities die de computer geleerd heeft</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Ervaring van de trainer</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Posities die de trainer geleerd heeft</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>Wie aan zet is en hoe de laatste partij afliep</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Label van de score van de computer</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Label van jouw score</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Label van de score van de trainer</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Label van de ervaring van de computer</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Label van de ervaring van de trainer</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Laatste zet, kolom 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Markeert kolom 1 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Laatste zet, kolom 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Markeert kolom 2 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Laatste zet, kolom 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Markeert kolom 3 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Laatste zet, kolom 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Markeert kolom 4 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Laatste zet, kolom 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Markeert kolom 5 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Laatste zet, kolom 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Markeert kolom 6 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Laatste zet, kolom 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Markeert kolom 7 als de kolom van de laatste schijf</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Computer zet</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>Su&amp;ggestie</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>&amp;Score op 0</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>Zelfspel</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>Herstart</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Pos. computer</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Pos. trainer</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Schijf in de verlichte kolom laten vallen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Terugnemen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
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
        <translation>Kan de afbeelding niet laden of tonen</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Partij nabespreken</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>ervaring wordt geladen</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>ervaring wordt opgeslagen</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Wat het spel aan het doen is</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Voortgang van de ervaring</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Hoeveel van het ervaringsbestand geladen of opgeslagen is</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>niet bewezen</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Partij nabespreken</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Zet %v van %m wordt bewezen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zet</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>De waarden zijn de jouwe, geteld in zetten van beide kanten tot en met de winnende; de kolommen zijn genummerd van 1 tot 7 vanaf links.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Je zetten worden bewezen...</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Geen enkele zet gaf een bewezen winst of remise weg.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>gewonnen in %n zet</numerusform>
            <numerusform>gewonnen in %n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>verloren in %n zet</numerusform>
            <numerusform>verloren in %n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>kolom %1</numerusform>
            <numerusform>kolom %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>winst weggegeven</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>remise weggegeven</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Zet %1 besliste de partij: die gaf de winst weg; %2 had die behouden.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Zet %1 besliste de partij: die gaf de remise weg; %2 had die behouden.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Zet %1 gaf de winst weg: %2 had die behouden.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Zet %1 gaf de remise weg: %2 had die behouden.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Geen enkele bewezen zet gaf een winst of remise weg.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n van je zetten kon niet worden bewezen.</numerusform>
            <numerusform>%n van je zetten konden niet worden bewezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Behouden door</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Partij</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>Speler begint...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>altijd</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>willekeurig</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>na elke overwinning</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>na elke nederlaag</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Vertraging</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>snel</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langzaam</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>Voorinstelling laden</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>opslaan als...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>Zetten laten vallen onder</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% winst</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>minstens</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>poging</numerusform>
            <numerusform>pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Sterkte</translation>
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
        <translation>Vernieuwing</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>eigen rijen altijd afmaken</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>rijen van de tegenstander altijd stoppen</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>verliezende zetten weigeren</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>Hulpintelligentie</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>leren</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>Vooruitblik</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>Ervaring:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <source>save</source>
        <translation>opslaan</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>opslaan als</translation>
    </message>
    <message>
        <source>load</source>
        <translation>laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Speler begint</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Wie de eerste schijf van een partij speelt</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Jij begint altijd</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>De computer begint altijd</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Het toeval bepaalt wie begint</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>De winnaar van de laatste partij begint</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>De verliezer van de laatste partij begint</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Milliseconden tussen twee zetten in zelfspel</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Van snelle tot langzame zetten in zelfspel</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Opent de keuze van de afbeeldingen</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Voorinstelling laden</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Leest de instellingen van beide kanten uit een bestand met voorinstellingen</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Schrijft de instellingen van beide kanten naar het gebruikte bestand met voorinstellingen</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Voorinstelling opslaan als</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Schrijft de instellingen van beide kanten naar een bestand met voorinstellingen naar keuze</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Bestand met voorinstellingen</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Het gebruikte bestand met voorinstellingen</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Computer: zwakke zetten laten vallen</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Computer: Aandeel gewonnen partijen waaronder een onthouden zet vervalt</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Trainer: zwakke zetten laten vallen</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Trainer: Aandeel gewonnen partijen waaronder een onthouden zet vervalt</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Computer: winstpercentage</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Trainer: winstpercentage</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Computer: pogingen</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Computer: Zoveel partijen wordt een onthouden zet minstens geprobeerd</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Trainer: pogingen</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Trainer: Zoveel partijen wordt een onthouden zet minstens geprobeerd</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Computer: waarde van de pogingen</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Trainer: waarde van de pogingen</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Computer: sterkte</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Computer: Hoe ver de kant vooruitkijkt</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Trainer: sterkte</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Trainer: Hoe ver de kant vooruitkijkt</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Computer: waarde van de sterkte</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Trainer: waarde van de sterkte</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Computer: vernieuwing</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Computer: Hoe vaak de kant een nieuwe zet probeert</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Trainer: vernieuwing</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Trainer: Hoe vaak de kant een nieuwe zet probeert</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Computer: waarde van de vernieuwing</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Trainer: waarde van de vernieuwing</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Computer: rijen afmaken</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Computer: Maakt de eigen rij van vier af als het kan</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Trainer: rijen afmaken</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Trainer: Maakt de eigen rij van vier af als het kan</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Computer: rijen van de tegenstander stoppen</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Computer: Blokkeert de rij van vier van de andere kant</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Trainer: rijen van de tegenstander stoppen</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Trainer: Blokkeert de rij van vier van de andere kant</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Computer: verliezende zetten weigeren</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Computer: Vermijdt een zet waarmee de andere kant wint</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Trainer: verliezende zetten weigeren</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Trainer: Vermijdt een zet waarmee de andere kant wint</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Computer: hulpintelligentie</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Computer: Gebruikt de hulpintelligentie</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Trainer: hulpintelligentie</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Trainer: Gebruikt de hulpintelligentie</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Computer: leren</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Computer: Leert van de eigen partijen</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Trainer: leren</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Trainer: Leert van de eigen partijen</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Computer: ervaringsbestand</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Computer: Het ervaringsbestand van de kant</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Trainer: ervaringsbestand</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Trainer: Het ervaringsbestand van de kant</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Computer: nieuwe ervaring</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Computer: Begint de kant met een lege ervaring</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Trainer: nieuwe ervaring</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Trainer: Begint de kant met een lege ervaring</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Computer: ervaring opslaan</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Computer: Schrijft de ervaring van de kant naar het eigen bestand</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Trainer: ervaring opslaan</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Trainer: Schrijft de ervaring van de kant naar het eigen bestand</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Computer: ervaring opslaan als</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Computer: Schrijft de ervaring van de kant naar een bestand naar keuze</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Trainer: ervaring opslaan als</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Trainer: Schrijft de ervaring van de kant naar een bestand naar keuze</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Computer: ervaring laden</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Computer: Leest de ervaring van de kant uit een bestand</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Trainer: ervaring laden</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Trainer: Leest de ervaring van de kant uit een bestand</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Computer: vooruitblik</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Computer: Hoeveel zetten vooruit de kant zoekt</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Computer: waarde van de vooruitblik</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Trainer: vooruitblik</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Trainer: Hoeveel zetten vooruit de kant zoekt</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Trainer: waarde van de vooruitblik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Sluit de instellingen zonder de wijzigingen te bewaren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Bewaart de instellingen en sluit het venster</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Het ervaringsbestand met dezelfde naam overschrijven?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Kan de afbeelding niet laden of tonen</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>comp.</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Afbeelding van de schijf van de computer</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Kiest de afbeelding van de schijf van de computer</translation>
    </message>
    <message>
        <source>player</source>
        <translation>speler</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Afbeelding van de schijf van de speler</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Kiest de afbeelding van jouw schijf</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flits</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Afbeelding van de flits</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Kiest de afbeelding die over een winnende rij getekend wordt</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rooster</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Afbeelding van het rooster</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Kiest de afbeelding van het rooster</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>hoog contrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Schijven die in vorm en kleur verschillen, op elk niveau behouden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Begint een nieuwe partij met deze afbeeldingen en sluit het venster</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Uiterlijk</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>BMP-afbeeldingen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>geen voorbeeld</translation>
    </message>
</context>
</TS>
