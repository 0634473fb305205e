<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Novizio</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert </source>
        <translation>Esperto</translation>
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
        <translation>tocca a te</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>tocca a me</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>ho vinto</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>hai vinto!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>ha vinto lui</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Ho vinto!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>siamo pari</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>siamo pari!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>Informazioni su Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Chi ha fatto il gioco e come contattarlo</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Il nome del gioco</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>La versione del gioco</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>L&apos;autore del gioco</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Scrivi all&apos;autore</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Apre una nuova e-mail all&apos;autore</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Apre il sito web del gioco</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>Informazioni su questo programma</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Gli sviluppatori di Tholex, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versione %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore inatteso</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, quattro in fila contro l&apos;ignoto</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>colonna %1, riga %2: CPU</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>colonna %1, riga %2: giocatore</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>colonna %1, riga %2: vuota</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Colonna %1, piena</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Colonna %1, %n casella libera</numerusform>
            <numerusform>Colonna %1, %n caselle libere</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>La colonna %1 è piena: non ci sta più nessuna pedina</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Fa cadere la tua pedina nella colonna %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>riga %1, colonne da %2 a %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>colonna %1, righe da %2 a %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonale dalla colonna %1, riga %2 alla colonna %3, riga %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Tocca alla CPU.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Vince la CPU: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Vince la CPU.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Vinci tu: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Vinci tu.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Vince il tutor: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Vince il tutor.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Pareggio: la griglia è piena.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>La griglia è piena.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Mosse ritirate.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Hai giocato la colonna %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>La CPU ha giocato la colonna %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Il tutor ha giocato la colonna %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Aiuto: colonna %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 righe di 7 colonne. La riga 1 è quella in basso, dove cade prima una pedina; la colonna 1 è a sinistra.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Aiuto: colonna %1 (provata).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Questi file non hanno potuto essere salvati o caricati:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Un altro Tholex x4 (processo %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Un altro Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 sta già giocando nella cartella %2. Chiudilo prima: due programmi sulla stessa cartella si sovrascriverebbero a vicenda ciò che hanno imparato.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Il gioco</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Giochi contro la CPU su una griglia di sette colonne e sei righe, ciascuno con pedine del proprio colore. Una pedina cade nella casella libera più bassa della sua colonna. Vince chi per primo allinea quattro pedine, in orizzontale, in verticale o in diagonale. Una griglia piena senza allineamento è un pareggio.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Sinistra, Destra</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>sposta il cursore di colonna (il pulsante di colonna acceso)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>fa cadere una pedina nella colonna del cursore</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>da 1 a 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>fa cadere subito una pedina in quella colonna</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>una nuova partita («Nuova partita»)</translation>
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
        <translation>ritira la tua ultima pedina e la risposta della CPU</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>questa guida</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>l&apos;aspetto</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>informazioni sul gioco</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>scorre i pulsanti; Spazio preme il pulsante raggiunto</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>un menu di questi comandi</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Ogni livello, da %1 a %2, porta le proprie immagini e le proprie impostazioni per entrambe le parti: quanto spesso improvvisano, quanto rigorosamente si attengono alle loro mosse migliori e quali mosse sicure (completare una linea, fermare la tua) vedono. Ognuno indica anche i file di esperienza in cui le parti imparano.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Questi due numeri contano le voci dell&apos;esperienza di ciascuna parte: le posizioni incontrate, ognuna con la colonna giocata da lì. Vengono aggiornati a ogni nuova partita.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Come impara la CPU</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Guida di Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>I tuoi risultati</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vinte</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>pari</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perse</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Cancellare i tuoi risultati contro tutti i livelli? Non si può annullare.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Rivedi la partita</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Regole e tasti</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Le regole, i tasti, i livelli e il significato dei due contatori</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Le tue vittorie, pareggi e sconfitte contro ogni livello</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Cancella i tuoi risultati contro tutti i livelli, dopo una domanda</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Elenca le tue mosse dell&apos;ultima partita con il loro valore esatto</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Chiude la guida</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>I pulsanti hanno i loro tasti: Alt con la lettera sottolineata.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>La finestra</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>i pulsanti delle colonne: ognuno lascia cadere la tua pedina nella sua colonna</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>abbandona la partita in corso, senza impararne nulla, e ne inizia una nuova</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>la CPU gioca subito una pedina, anche quando tocca a te</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>il tutor gioca la tua pedina al posto tuo</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>il gioco automatico: se spuntato, il tutor gioca la tua parte contro la CPU, partita dopo partita, ed entrambi imparano; togliere la spunta salva i due file di esperienza</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>se spuntato, una partita finita è sostituita da una nuova dopo una breve attesa; togliere la spunta ferma anche il gioco automatico</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>le partite vinte dalla CPU, da te e dal tutor dall&apos;avvio del programma</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>riporta a 0 questi tre punteggi</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>il riquadro verde acqua sotto i punteggi: a chi tocca e come è finita la partita</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>il livello di gioco (vedi sotto); sceglierne uno inizia una nuova partita</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>le impostazioni delle due parti; aprirle termina il gioco automatico e le partite in serie e inizia una nuova partita</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>le immagini delle pedine e della griglia; aprirle termina il gioco automatico e le partite in serie e inizia una nuova partita</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>chi ha fatto il gioco</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>salva i due file di esperienza e le impostazioni, poi chiude il programma; chiudere la finestra fa lo stesso</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Dopo una partita vinta, ogni parte impostata per imparare ripercorre le mosse di entrambi i giocatori. Le mosse del vincitore contano come vinte e si rafforzano; quelle del perdente si indeboliscono e vengono scartate se continuano a perdere. Un pareggio non insegna nulla. Nel gioco automatico il tutor gioca la tua parte, così entrambi imparano senza di te.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Che cosa si salva, e quando</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abbandonate</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Clic sulla griglia</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>fa cadere una pedina nella colonna cliccata</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Ciò che le parti imparano resta in memoria: la fine di una partita non scrive alcun file di esperienza. I due file di esperienza si scrivono quando esci o chiudi la finestra, ogni volta che il gioco automatico si spegne e con i pulsanti dell&apos;esperienza nelle impostazioni. Il livello, le opzioni e le immagini si scrivono quando esci o chiudi la finestra. I tuoi risultati qui sotto si scrivono dopo ogni partita che finisci contro la CPU, e dopo ogni partita che lasci per una nuova prima della fine: conta come abbandonata.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>aiuto: un segno mostra una colonna migliore dove ne è dimostrata una, altrimenti la colonna che giocherebbe il tutor</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Colonna 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Fa cadere la tua pedina nella colonna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Colonna 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Fa cadere la tua pedina nella colonna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Colonna 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Fa cadere la tua pedina nella colonna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Colonna 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Fa cadere la tua pedina nella colonna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Colonna 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Fa cadere la tua pedina nella colonna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Colonna 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Fa cadere la tua pedina nella colonna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Colonna 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Fa cadere la tua pedina nella colonna 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Salva l&apos;esperienza e le impostazioni, poi chiude il gioco</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Gioca CPU</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>La CPU gioca la prossima pedina</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerisci</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>Il tutor gioca la prossima pedina per te</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Apre le impostazioni di entrambe le parti</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Apre la scelta delle immagini, con l&apos;aspetto ad alto contrasto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Mostra chi ha fatto il gioco</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Azzera punti</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Riporta a zero i tre punteggi</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Gioco automatico</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>Il tutor gioca contro la CPU, partita dopo partita</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>In serie</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Una partita finita viene sostituita da una nuova</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Il livello di gioco, con le sue immagini e le sue impostazioni</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Livello di gioco</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Punteggio della CPU</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partite vinte dalla CPU</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Punteggio del giocatore</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partite che hai vinto</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Punteggio del tutor</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partite vinte dal tutor</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Esperienza della CPU</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Posizioni imparate dalla CPU</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Esperienza del tutor</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Posizioni imparate dal tutor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>A chi tocca e come è finita l&apos;ultima partita</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Etichetta del punteggio della CPU</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Etichetta del tuo punteggio</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Etichetta del punteggio del tutor</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Etichetta dell&apos;esperienza della CPU</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Etichetta dell&apos;esperienza del tutor</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Ultima mossa, colonna 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Segna la colonna 1 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Ultima mossa, colonna 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Segna la colonna 2 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Ultima mossa, colonna 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Segna la colonna 3 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Ultima mossa, colonna 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Segna la colonna 4 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Ultima mossa, colonna 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Segna la colonna 5 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Ultima mossa, colonna 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Segna la colonna 6 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Ultima mossa, colonna 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Segna la colonna 7 come quella dell&apos;ultima pedina</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Gioca CPU</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>&amp;Suggerisci</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>Azzera &amp;punti</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>in serie</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Pos. CPU</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Pos. tutor</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Fai cadere una pedina nella colonna accesa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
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
        <translation>Impossibile caricare o mostrare l&apos;immagine</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Rivedi la partita</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>caricamento dell&apos;esperienza</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>salvataggio dell&apos;esperienza</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Che cosa sta facendo il gioco</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Avanzamento dell&apos;esperienza</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Quanta parte del file di esperienza è caricata o salvata</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>pari</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>non provato</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Rivedi la partita</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Prova della mossa %v di %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mossa</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>I valori sono i tuoi, contati in mosse di entrambe le parti fino a quella vincente; le colonne sono numerate da 1 a 7 da sinistra.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Prova delle tue mosse…</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Nessuna mossa ha lasciato sfumare una vittoria o un pareggio provati.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>vinta in %n mossa</numerusform>
            <numerusform>vinta in %n mosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>persa in %n mossa</numerusform>
            <numerusform>persa in %n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>colonna %1</numerusform>
            <numerusform>colonna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>vittoria sfumata</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>pareggio sfumato</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>La mossa %1 ha deciso la partita: ha lasciato sfumare la vittoria; la %2 la teneva.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>La mossa %1 ha deciso la partita: ha lasciato sfumare il pareggio; la %2 lo teneva.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>La mossa %1 ha lasciato sfumare la vittoria: la %2 la teneva.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>La mossa %1 ha lasciato sfumare il pareggio: la %2 lo teneva.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Nessuna mossa provata ha lasciato sfumare una vittoria o un pareggio.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n delle tue mosse non si è potuta provare.</numerusform>
            <numerusform>%n delle tue mosse non si sono potute provare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>La teneva</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>il giocatore inizia...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>a caso</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>dopo ogni vittoria</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>dopo ogni sconfitta</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lento</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>aspetto</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>carica impostazioni</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>salva impostazioni</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>salva come...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>scarta le mosse che vincono meno del</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% delle partite</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>almeno</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>tentativo</numerusform>
            <numerusform>tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forza</translation>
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
        <translation>innovazione</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>completa sempre le sue linee</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>blocca sempre le linee avversarie</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>rifiuta le mosse perdenti</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>intelligenza ausiliaria</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>impara</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>previsione</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>esperienza:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>salva come</translation>
    </message>
    <message>
        <source>load</source>
        <translation>carica</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Il giocatore inizia</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Chi gioca la prima pedina di una partita</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Inizi sempre tu</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>La CPU inizia sempre</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Il caso decide chi inizia</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Inizia il vincitore dell&apos;ultima partita</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Inizia il perdente dell&apos;ultima partita</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Millisecondi tra due mosse nel gioco automatico</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Da mosse veloci a mosse lente nel gioco automatico</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Apre la scelta delle immagini</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Legge le impostazioni di entrambe le parti da un file di impostazioni</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Scrive le impostazioni di entrambe le parti nel file di impostazioni in uso</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Salva impostazioni come</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Scrive le impostazioni di entrambe le parti in un file di impostazioni a tua scelta</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>File di impostazioni</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Il file di impostazioni in uso</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>CPU: scartare le mosse deboli</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>CPU: Quota di partite vinte sotto la quale una mossa ricordata viene scartata</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Tutor: scartare le mosse deboli</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Tutor: Quota di partite vinte sotto la quale una mossa ricordata viene scartata</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>CPU: percentuale di vittorie</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Tutor: percentuale di vittorie</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>CPU: tentativi</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>CPU: Partite in cui una mossa ricordata viene provata almeno</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Tutor: tentativi</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Tutor: Partite in cui una mossa ricordata viene provata almeno</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>CPU: valore dei tentativi</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Tutor: valore dei tentativi</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>CPU: forza</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>CPU: Quanto avanti guarda la parte</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Tutor: forza</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Tutor: Quanto avanti guarda la parte</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>CPU: valore della forza</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Tutor: valore della forza</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>CPU: innovazione</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>CPU: Quanto spesso la parte prova una mossa nuova</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Tutor: innovazione</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Tutor: Quanto spesso la parte prova una mossa nuova</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>CPU: valore dell&apos;innovazione</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Tutor: valore dell&apos;innovazione</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>CPU: completare le linee</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>CPU: Completa la propria linea di quattro quando può</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Tutor: completare le linee</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Tutor: Completa la propria linea di quattro quando può</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>CPU: bloccare le linee avversarie</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>CPU: Blocca la linea di quattro dell&apos;altra parte</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Tutor: bloccare le linee avversarie</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Tutor: Blocca la linea di quattro dell&apos;altra parte</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>CPU: rifiutare le mosse perdenti</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>CPU: Evita una mossa che fa vincere l&apos;altra parte</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Tutor: rifiutare le mosse perdenti</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Tutor: Evita una mossa che fa vincere l&apos;altra parte</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>CPU: intelligenza ausiliaria</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>CPU: Usa l&apos;intelligenza ausiliaria</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Tutor: intelligenza ausiliaria</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Tutor: Usa l&apos;intelligenza ausiliaria</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>CPU: imparare</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>CPU: Impara dalle proprie partite</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Tutor: imparare</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Tutor: Impara dalle proprie partite</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>CPU: file di esperienza</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>CPU: Il file di esperienza della parte</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Tutor: file di esperienza</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Tutor: Il file di esperienza della parte</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>CPU: nuova esperienza</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>CPU: Fa ripartire la parte con un&apos;esperienza vuota</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Tutor: nuova esperienza</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Tutor: Fa ripartire la parte con un&apos;esperienza vuota</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>CPU: salvare l&apos;esperienza</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>CPU: Scrive l&apos;esperienza della parte nel suo file</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Tutor: salvare l&apos;esperienza</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Tutor: Scrive l&apos;esperienza della parte nel suo file</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>CPU: salvare l&apos;esperienza come</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>CPU: Scrive l&apos;esperienza della parte in un file a tua scelta</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Tutor: salvare l&apos;esperienza come</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Tutor: Scrive l&apos;esperienza della parte in un file a tua scelta</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>CPU: caricare l&apos;esperienza</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>CPU: Legge l&apos;esperienza della parte da un file</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Tutor: caricare l&apos;esperienza</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Tutor: Legge l&apos;esperienza della parte da un file</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>CPU: previsione</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>CPU: Quante mosse avanti cerca la parte</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>CPU: valore della previsione</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Tutor: previsione</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Tutor: Quante mosse avanti cerca la parte</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Tutor: valore della previsione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Chiude le impostazioni senza tenere le modifiche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Tiene le impostazioni e chiude la finestra</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Sovrascrivere il file di esperienza con lo stesso nome?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Impossibile caricare o mostrare l&apos;immagine</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Immagine della pedina della CPU</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Sceglie l&apos;immagine della pedina della CPU</translation>
    </message>
    <message>
        <source>player</source>
        <translation>giocatore</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Immagine della pedina del giocatore</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Sceglie l&apos;immagine della tua pedina</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>lampo</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Immagine del lampo</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Sceglie l&apos;immagine disegnata su una linea vincente</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>griglia</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Immagine della griglia</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Sceglie l&apos;immagine della griglia</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>alto contrasto</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contrasto</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Pedine che si distinguono per forma oltre che per colore, mantenute a ogni livello</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Inizia una nuova partita con queste immagini e chiude la finestra</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspetto</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>nessuna anteprima</translation>
    </message>
</context>
</TS>
