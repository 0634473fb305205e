<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Novis</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Svår</translation>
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
        <translation>Din tur</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>Min tur</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>Jag vann</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>Du vann!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>Han vann</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Du vann!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Jag vann!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>Oavgjort</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>Oavgjort!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>Om Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Vem som gjorde spelet och hur man når honom</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Spelets namn</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>Spelets version</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>Spelets upphovsman</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Skriv till upphovsmannen</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Öppnar ett nytt e-brev till upphovsmannen</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Öppnar spelets webbplats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Stänger det här fönstret</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>Om det här programmet</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Tholex-utvecklarna, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, fyra i rad mot det okända</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>kolumn %1, rad %2: datorn</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>kolumn %1, rad %2: spelare</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>kolumn %1, rad %2: tom</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Kolumn %1, full</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Kolumn %1, %n ledig</numerusform>
            <numerusform>Kolumn %1, %n lediga</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>Kolumn %1 är full: ingen bricka får plats där</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Släpper din bricka i kolumn %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>rad %1, kolumn %2 till %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>kolumn %1, rad %2 till %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonal från kolumn %1, rad %2 till kolumn %3, rad %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Din tur.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Datorns tur.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Datorn vinner: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Datorn vinner.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Du vinner: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Du vinner.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Tränaren vinner: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Tränaren vinner.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Oavgjort: spelplanen är full.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Spelplanen är full.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Dragen tagna tillbaka.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nytt parti.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Du spelade kolumn %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>Datorn spelade kolumn %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Tränaren spelade kolumn %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Tips: kolumn %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spelplan</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 rader med 7 kolumner. Rad 1 är den nedersta raden, där en bricka landar först; kolumn 1 är längst till vänster.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumn %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Tips: kolumn %1 (bevisad).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>De här filerna kunde inte sparas eller läsas in:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Ett annat Tholex x4 (process %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Ett annat Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 spelar redan i mappen %2. Stäng det först: två program i samma mapp skulle skriva över varandras inlärning.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Spelet</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Du spelar mot datorn på ett rutnät med sju kolumner och sex rader, var och en med brickor i sin egen färg. En bricka faller till den lägsta lediga rutan i sin kolumn. Den som först får fyra brickor i rad, vågrätt, lodrätt eller diagonalt, vinner. Ett fullt rutnät utan rad är oavgjort.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Vänster, Höger</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>flytta kolumnmarkören (den tända kolumnknappen)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Blanksteg</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>släpp en bricka i markörens kolumn</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 till 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>släpp genast en bricka i den kolumnen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>ett nytt parti (”Nytt parti”)</translation>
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
        <translation>ta tillbaka din senaste bricka och datorns svar</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>den här hjälpen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>utseendet</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>om spelet</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>gå igenom knapparna; Blanksteg trycker på den nådda knappen</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>en meny med de här kommandona</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Nivåer</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Varje nivå, från %1 till %2, har egna bilder och egna inställningar för båda sidor: hur ofta de improviserar, hur strikt de håller sig till sina bästa kända drag och vilka säkra drag (fullborda en rad, stoppa din) de ser. Varje nivå anger också de erfarenhetsfiler som sidorna lär sig i.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>De här två talen räknar posterna i varje sidas erfarenhet: ställningarna den har mött, var och en med kolumnen som spelades därifrån. De uppdateras vid varje nytt parti.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Hur datorn lär sig</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Hjälp för Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Nollställ statistik</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Dina resultat</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vunna</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>oavgjorda</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>förlorade</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Rensa dina resultat på alla nivåer? Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Gå igenom partiet</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Regler och tangenter</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Reglerna, tangenterna, nivåerna och vad de två räknarna betyder</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Dina vinster, oavgjorda och förluster mot varje nivå</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Rensar dina resultat på alla nivåer, efter en fråga</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Visar dina drag i det senaste partiet med deras exakta värde</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Stänger hjälpen</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Knapparna har egna tangenter: Alt med den understrukna bokstaven.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Fönstret</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>kolumnknapparna: var och en släpper din bricka i sin kolumn</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>överger det pågående partiet, utan att lära av det, och börjar ett nytt</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>datorn lägger en bricka direkt, även när det är din tur</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>tränaren lägger din bricka åt dig</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>ikryssad spelar tränaren din sida mot datorn, parti efter parti, och båda lär sig; att kryssa ur sparar båda erfarenhetsfilerna</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>ikryssad ersätts ett avslutat parti av ett nytt efter en kort stund; att kryssa ur stoppar också autospelet</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>partierna som datorn, du och tränaren har vunnit sedan programmet startade</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>sätter de tre poängen till 0 igen</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>den blågröna rutan under poängen: vems tur det är och hur partiet slutade</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>spelnivån (se nedan); ett val börjar ett nytt parti</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>båda sidornas inställningar; att öppna dem avslutar autospel och omstart och börjar ett nytt parti</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>bilderna av brickorna och rutnätet; att öppna dem avslutar autospel och omstart och börjar ett nytt parti</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>vem som har gjort spelet</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>sparar båda erfarenhetsfilerna och inställningarna och avslutar sedan programmet; att stänga fönstret gör samma sak</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Efter ett vunnet parti går varje sida som ska lära sig igenom båda spelarnas drag. Vinnarens drag räknas som vunna och blir starkare; förlorarens blir svagare och tas bort om de fortsätter att förlora. Oavgjort lär ingenting. I autospel spelar tränaren din sida, så båda lär sig utan dig.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Vad som sparas, och när</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>avbrutna</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Klick på brädet</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>släpp en bricka i den kolumn du klickar på</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Det sidorna lär sig stannar i minnet: slutet på ett parti skriver ingen erfarenhetsfil. Båda erfarenhetsfilerna skrivs när du avslutar eller stänger fönstret, varje gång autospelet stängs av, och av erfarenhetsknapparna i inställningarna. Nivån, alternativen och bilderna skrivs när du avslutar eller stänger fönstret. Dina resultat nedan skrivs efter varje parti du spelar klart mot datorn, och efter varje parti du lämnar för ett nytt innan det är slut: det räknas som avbrutet.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>tips: en markering visar en bästa kolumn där en är bevisad, annars kolumnen som tränaren skulle spela</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Kolumn 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Släpper din bricka i kolumn 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Kolumn 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Släpper din bricka i kolumn 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Kolumn 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Släpper din bricka i kolumn 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Kolumn 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Släpper din bricka i kolumn 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Kolumn 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Släpper din bricka i kolumn 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Kolumn 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Släpper din bricka i kolumn 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Kolumn 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Släpper din bricka i kolumn 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Sparar erfarenheten och inställningarna och avslutar sedan spelet</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nytt parti</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Börjar ett nytt parti</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Datorn drar</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>Datorn spelar nästa bricka</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Förslag</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>Tränaren spelar nästa bricka åt dig</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Öppnar båda sidornas inställningar</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Öppnar valet av bilder, med utseendet med hög kontrast</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Visar vem som gjorde spelet</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Nolla poäng</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Sätter de tre poängen tillbaka till noll</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autospel</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>Tränaren spelar mot datorn, parti efter parti</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Omstart</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Ett avslutat parti ersätts av ett nytt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Spelnivån, med dess bilder och inställningar</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Spelnivå</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Datorns poäng</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partier som datorn har vunnit</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Spelarens poäng</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partier som du har vunnit</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Tränarens poäng</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partier som tränaren har vunnit</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Datorns erfarenhet</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Ställningar som datorn har lärt sig</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Tränarens erfarenhet</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Ställningar som tränaren har lärt sig</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>Vems drag det är och hur det senaste partiet slutade</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Etikett för datorns poäng</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Etikett för dina poäng</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Etikett för tränarens poäng</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Etikett för datorns erfarenhet</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Etikett för tränarens erfarenhet</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Senaste draget, kolumn 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Markerar kolumn 1 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Senaste draget, kolumn 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Markerar kolumn 2 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Senaste draget, kolumn 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Markerar kolumn 3 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Senaste draget, kolumn 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Markerar kolumn 4 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Senaste draget, kolumn 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Markerar kolumn 5 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Senaste draget, kolumn 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Markerar kolumn 6 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Senaste draget, kolumn 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Markerar kolumn 7 som kolumnen för den senaste brickan</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nytt parti</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Datorn drar</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>&amp;Förslag</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>Nolla &amp;poäng</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>Autospel</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>Omstart</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Datorn</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Tränare</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Pos. datorn</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Pos. tränare</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Släpp en bricka i den tända kolumnen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Blanksteg</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Ta tillbaka</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nytt parti</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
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
        <translation>Kan inte läsa in eller visa bilden</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Gå igenom partiet</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>läser in erfarenhet</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>sparar erfarenhet</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Vad spelet gör just nu</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Förlopp för erfarenheten</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Hur mycket av erfarenhetsfilen som är inläst eller sparat</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>oavgjort</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>inte bevisat</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Gå igenom partiet</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Bevisar drag %v av %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumn</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Före</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Efter</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Värdena är dina, räknade i drag av båda sidor fram till det vinnande; kolumnerna är numrerade 1 till 7 från vänster.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Bevisar dina drag...</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Inget drag släppte en bevisad vinst eller ett bevisat oavgjort.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>vunnet på %n drag</numerusform>
            <numerusform>vunnet på %n drag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>förlorat på %n drag</numerusform>
            <numerusform>förlorat på %n drag</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 eller %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>kolumn %1</numerusform>
            <numerusform>kolumn %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>vinst släppt</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>oavgjort släppt</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Drag %1 avgjorde partiet: det släppte vinsten; %2 behöll den.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Drag %1 avgjorde partiet: det släppte det oavgjorda; %2 behöll det.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Drag %1 släppte vinsten: %2 behöll den.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Drag %1 släppte det oavgjorda: %2 behöll det.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Inget bevisat drag släppte en vinst eller ett oavgjort.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n av dina drag kunde inte bevisas.</numerusform>
            <numerusform>%n av dina drag kunde inte bevisas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Omdöme</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Behölls av</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppa</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>Spelaren börjar...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alltid</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>slumpvis</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>efter varje seger</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>efter varje förlust</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Fördröjning</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>snabb</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>långsam</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>Läs in förval</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>Spara förval</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>spara som...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Datorn</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Tränare</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>Släpp drag som vinner mindre än</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% av partierna</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>minst</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>försök</numerusform>
            <numerusform>försök</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Styrka</translation>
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
        <translation>Nyskapande</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>fullborda alltid egna rader</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>stoppa alltid motståndarens rader</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>vägra förlorande drag</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>Hjälpintelligens</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>lära sig</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>Framförhållning</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>Erfarenhet:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>ny</translation>
    </message>
    <message>
        <source>save</source>
        <translation>spara</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>spara som</translation>
    </message>
    <message>
        <source>load</source>
        <translation>läs in</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Spelaren börjar</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Vem som spelar ett partis första bricka</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Du börjar alltid</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>Datorn börjar alltid</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Slumpen avgör vem som börjar</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Vinnaren av det senaste partiet börjar</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Förloraren av det senaste partiet börjar</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Millisekunder mellan två drag i autospel</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Från snabba till långsamma drag i autospel</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Öppnar valet av bilder</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Läs in förval</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Läser in båda sidornas inställningar från en förvalsfil</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Spara förval</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Skriver båda sidornas inställningar till förvalsfilen som används</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Spara förval som</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Skriver båda sidornas inställningar till en förvalsfil du väljer</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Förvalsfil</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Förvalsfilen som används</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Datorn: släpp svaga drag</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Datorn: Andel vunna partier under vilken ett inlärt drag släpps</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Tränaren: släpp svaga drag</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Tränaren: Andel vunna partier under vilken ett inlärt drag släpps</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Datorn: vinstprocent</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Tränaren: vinstprocent</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Datorn: försök</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Datorn: Så många partier prövas ett inlärt drag minst</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Tränaren: försök</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Tränaren: Så många partier prövas ett inlärt drag minst</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Datorn: värde för försök</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Tränaren: värde för försök</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Datorn: styrka</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Datorn: Hur långt framåt sidan ser</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Tränaren: styrka</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Tränaren: Hur långt framåt sidan ser</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Datorn: värde för styrka</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Tränaren: värde för styrka</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Datorn: nyskapande</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Datorn: Hur ofta sidan prövar ett nytt drag</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Tränaren: nyskapande</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Tränaren: Hur ofta sidan prövar ett nytt drag</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Datorn: värde för nyskapande</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Tränaren: värde för nyskapande</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Datorn: fullborda rader</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Datorn: Fullbordar sin egen fyrarad när den kan</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Tränaren: fullborda rader</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Tränaren: Fullbordar sin egen fyrarad när den kan</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Datorn: stoppa motståndarens rader</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Datorn: Blockerar den andra sidans fyrarad</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Tränaren: stoppa motståndarens rader</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Tränaren: Blockerar den andra sidans fyrarad</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Datorn: vägra förlorande drag</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Datorn: Undviker ett drag som låter den andra sidan vinna</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Tränaren: vägra förlorande drag</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Tränaren: Undviker ett drag som låter den andra sidan vinna</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Datorn: hjälpintelligens</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Datorn: Använder hjälpintelligensen</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Tränaren: hjälpintelligens</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Tränaren: Använder hjälpintelligensen</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Datorn: lära sig</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Datorn: Lär sig av sina partier</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Tränaren: lära sig</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Tränaren: Lär sig av sina partier</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Datorn: erfarenhetsfil</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Datorn: Sidans erfarenhetsfil</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Tränaren: erfarenhetsfil</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Tränaren: Sidans erfarenhetsfil</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Datorn: ny erfarenhet</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Datorn: Börjar sidan med en tom erfarenhet</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Tränaren: ny erfarenhet</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Tränaren: Börjar sidan med en tom erfarenhet</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Datorn: spara erfarenhet</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Datorn: Skriver sidans erfarenhet till dess fil</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Tränaren: spara erfarenhet</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Tränaren: Skriver sidans erfarenhet till dess fil</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Datorn: spara erfarenhet som</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Datorn: Skriver sidans erfarenhet till en fil du väljer</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Tränaren: spara erfarenhet som</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Tränaren: Skriver sidans erfarenhet till en fil du väljer</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Datorn: läs in erfarenhet</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Datorn: Läser in sidans erfarenhet från en fil</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Tränaren: läs in erfarenhet</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Tränaren: Läser in sidans erfarenhet från en fil</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Datorn: framförhållning</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Datorn: Hur många drag framåt sidan söker</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Datorn: värde för framförhållning</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Tränaren: framförhållning</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Tränaren: Hur många drag framåt sidan söker</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Tränaren: värde för framförhållning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Stänger inställningarna utan att behålla ändringarna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Behåller inställningarna och stänger fönstret</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Skriva över erfarenhetsfilen med samma namn?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Kan inte läsa in eller visa bilden</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>datorn</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Bild av datorns bricka</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Väljer bilden av datorns bricka</translation>
    </message>
    <message>
        <source>player</source>
        <translation>spelare</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Bild av spelarens bricka</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Väljer bilden av din bricka</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blixt</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Bild av blixten</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Väljer bilden som ritas över en vinnande rad</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Bild av rutnätet</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Väljer bilden av rutnätet</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>hög kontrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hög kontrast</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Brickor som skiljer sig i form och färg, kvar på varje nivå</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Börjar ett nytt parti med de här bilderna och stänger fönstret</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Utseende</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>BMP-bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>ingen förhandsvisning</translation>
    </message>
</context>
</TS>
