<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert </source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>à toi de jouer</source>
        <translation>Dein Zug</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>Mein Zug</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>Mein Sieg</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>Dein Sieg!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>Sein Sieg</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Dein Sieg!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Mein Sieg!</translation>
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
        <translation>Über Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Wer das Spiel gemacht hat und wie man ihn erreicht</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Der Name des Spiels</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>Die Version des Spiels</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>Der Autor des Spiels</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Dem Autor schreiben</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Öffnet eine neue E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Öffnet die Webseite des Spiels</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Die Entwickler von Tholex, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, vier in einer Reihe gegen das Unbekannte</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>Spalte %1, Zeile %2: Rechner</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>Spalte %1, Zeile %2: Spieler</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>Spalte %1, Zeile %2: leer</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Spalte %1, voll</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Spalte %1, %n Feld frei</numerusform>
            <numerusform>Spalte %1, %n Felder frei</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>Spalte %1 ist voll: kein Spielstein passt mehr hinein</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Wirft deinen Spielstein in Spalte %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>Zeile %1, Spalten %2 bis %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>Spalte %1, Zeilen %2 bis %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>Diagonale von Spalte %1, Zeile %2 bis Spalte %3, Zeile %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Der Rechner ist am Zug.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Der Rechner gewinnt: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Der Rechner gewinnt.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Du gewinnst: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Du gewinnst.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Der Trainer gewinnt: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Der Trainer gewinnt.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Unentschieden: das Spielfeld ist voll.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>Das Spielfeld ist voll.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Züge zurückgenommen.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neue Partie.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Du hast Spalte %1 gespielt.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>Der Rechner hat Spalte %1 gespielt.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Der Trainer hat Spalte %1 gespielt.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Tipp: Spalte %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 Zeilen zu 7 Spalten. Zeile 1 ist die unterste, wo ein Spielstein zuerst landet; Spalte 1 ist links.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Tipp: Spalte %1 (bewiesen).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Diese Dateien konnten nicht gespeichert oder geladen werden:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Ein anderes Tholex x4 (Prozess %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Ein anderes Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 spielt bereits im Ordner %2. Schließe es zuerst: Zwei Programme in einem Ordner würden sich gegenseitig das Gelernte überschreiben.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Du spielst gegen den Rechner auf einem Spielfeld mit sieben Spalten und sechs Zeilen, jede Seite mit Spielsteinen ihrer Farbe. Ein Spielstein fällt in das unterste freie Feld seiner Spalte. Wer zuerst vier Spielsteine waagerecht, senkrecht oder diagonal in eine Reihe bringt, gewinnt. Ein volles Spielfeld ohne Reihe ist ein Unentschieden.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>den Spaltenzeiger bewegen (die leuchtende Spaltenschaltfläche)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>einen Spielstein in die Spalte des Zeigers werfen</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 bis 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>sofort einen Spielstein in diese Spalte werfen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>eine neue Partie („Neues Spiel“)</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>take back your last token and the machine&apos;s answer</source>
        <translation>deinen letzten Spielstein und die Antwort des Rechners zurücknehmen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>das Aussehen</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>über das Spiel</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>durch die Schaltflächen gehen; die Leertaste drückt die erreichte Schaltfläche</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>ein Menü dieser Befehle</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Jede Stufe, von %1 bis %2, bringt eigene Bilder und eigene Einstellungen für beide Seiten mit: wie oft sie improvisieren, wie streng sie sich an ihre besten bekannten Züge halten und welche sicheren Züge (eine eigene Reihe vollenden, deine blockieren) sie sehen. Jede nennt auch die Erfahrungsdateien, in denen die Seiten lernen.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Diese beiden Zahlen zählen die Einträge der Erfahrung jeder Seite: die Stellungen, die ihr begegnet sind, jede mit der daraus gespielten Spalte. Beide werden bei jeder neuen Partie aktualisiert.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Wie der Rechner lernt</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Hilfe zu Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Deine Ergebnisse</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Deine Ergebnisse gegen alle Stufen löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Partie prüfen</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Regeln und Tasten</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Die Regeln, die Tasten, die Stufen und was die beiden Zähler bedeuten</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Deine Siege, Unentschieden und Niederlagen gegen jede Stufe</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Löscht deine Ergebnisse gegen alle Stufen, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Listet deine Züge der letzten Partie mit ihren genauen Werten auf</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Schließt die Hilfe</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Die Schaltflächen haben ihre eigenen Tasten: Alt mit dem unterstrichenen Buchstaben.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>Das Fenster</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>die Spaltenschaltflächen: jede wirft deinen Spielstein in ihre Spalte</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>bricht die laufende Partie ab, ohne aus ihr zu lernen, und beginnt eine neue</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>der Rechner setzt sofort einen Spielstein, auch wenn du am Zug bist</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>der Trainer setzt deinen Spielstein für dich</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>das Autospiel: angekreuzt spielt der Trainer deine Seite gegen den Rechner, Partie um Partie, und beide lernen; das Abwählen speichert beide Erfahrungsdateien</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>angekreuzt wird eine beendete Partie nach kurzer Zeit durch eine neue ersetzt; das Abwählen beendet auch das Autospiel</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>die Partien, die der Rechner, du und der Trainer seit dem Programmstart gewonnen haben</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>setzt diese drei Punktestände auf 0 zurück</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>das blaugrüne Feld unter den Punkten: wer am Zug ist und wie die Partie endete</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>die Spielstufe (siehe unten); eine Wahl beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>die Einstellungen beider Seiten; ihr Öffnen beendet Autospiel und Endlos und beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>die Bilder der Spielsteine und des Gitters; ihr Öffnen beendet Autospiel und Endlos und beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>wer das Spiel gemacht hat</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>speichert beide Erfahrungsdateien und die Einstellungen und beendet dann das Programm; das Schließen des Fensters tut dasselbe</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Nach einer gewonnenen Partie geht jede Seite, die lernen soll, die Züge beider Spieler durch. Die Züge des Siegers zählen als gewonnen und werden stärker; die des Verlierers werden schwächer und fallen weg, wenn sie weiter verlieren. Ein Unentschieden lehrt nichts. Im Autospiel spielt der Trainer deine Seite, so lernen beide ohne dich.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Was wann gespeichert wird</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Klick auf das Brett</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>einen Spielstein in die angeklickte Spalte werfen</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Was die Seiten lernen, bleibt im Speicher: Das Ende einer Partie schreibt keine Erfahrungsdatei. Beide Erfahrungsdateien werden geschrieben, wenn du das Spiel beendest oder das Fenster schließt, jedes Mal, wenn das Autospiel endet, und durch die Erfahrungsschaltflächen der Einstellungen. Die Stufe, die Optionen und die Bilder werden geschrieben, wenn du das Spiel beendest oder das Fenster schließt. Deine Ergebnisse unten werden nach jeder Partie geschrieben, die du gegen den Rechner zu Ende spielst, und nach jeder, die du vor ihrem Ende für eine neue verlässt; diese zählt als abgebrochen.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>Tipp: eine Marke zeigt eine beste Spalte, wo eine bewiesen ist, sonst die Spalte, die der Trainer spielen würde</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Wirft deinen Spielstein in Spalte 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Spalte 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Wirft deinen Spielstein in Spalte 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Spalte 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Wirft deinen Spielstein in Spalte 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Spalte 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Wirft deinen Spielstein in Spalte 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Spalte 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Wirft deinen Spielstein in Spalte 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Spalte 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Wirft deinen Spielstein in Spalte 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Spalte 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Wirft deinen Spielstein in Spalte 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Speichert die Erfahrung und die Einstellungen, dann beendet es das Spiel</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Rechner zieht</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>Der Rechner spielt den nächsten Spielstein</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>Der Trainer setzt den nächsten Spielstein für dich</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Öffnet die Einstellungen beider Seiten</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Öffnet die Wahl der Bilder, mit dem kontrastreichen Aussehen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Zeigt, wer das Spiel gemacht hat</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Punkte löschen</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Setzt die drei Punktestände auf null</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autospiel</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>Der Trainer spielt gegen den Rechner, Partie um Partie</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Eine beendete Partie wird durch eine neue ersetzt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Die Spielstufe, mit ihren Bildern und Einstellungen</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Spielstufe</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Punkte des Rechners</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partien, die der Rechner gewonnen hat</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Punkte des Spielers</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partien, die du gewonnen hast</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Punkte des Trainers</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partien, die der Trainer gewonnen hat</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Erfahrung des Rechners</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Stellungen, die der Rechner gelernt hat</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Erfahrung des Trainers</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Stellungen, die der Trainer gelernt hat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>Wer am Zug ist und wie die letzte Partie endete</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Beschriftung der Punkte des Rechners</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Beschriftung deiner Punkte</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Beschriftung der Punkte des Trainers</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Beschriftung der Erfahrung des Rechners</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Beschriftung der Erfahrung des Trainers</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Letzter Zug, Spalte 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Markiert Spalte 1 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Letzter Zug, Spalte 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Markiert Spalte 2 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Letzter Zug, Spalte 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Markiert Spalte 3 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Letzter Zug, Spalte 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Markiert Spalte 4 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Letzter Zug, Spalte 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Markiert Spalte 5 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Letzter Zug, Spalte 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Markiert Spalte 6 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Letzter Zug, Spalte 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Markiert Spalte 7 als Spalte des letzten Spielsteins</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Rechner zieht</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>&amp;Vorschlag</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>&amp;Punkte auf 0</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Pos. Rechner</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Pos. Trainer</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Spielstein in die leuchtende Spalte werfen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Das Bild kann nicht geladen oder angezeigt werden</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Partie prüfen</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>Erfahrung wird geladen</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>Erfahrung wird gespeichert</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Was das Spiel gerade tut</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Fortschritt der Erfahrung</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Wie viel der Erfahrungsdatei geladen oder gespeichert ist</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>unentschieden</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>nicht bewiesen</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Partie prüfen</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Beweis von Zug %v von %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Die Werte gelten für dich, gezählt in Zügen beider Seiten bis zum gewinnenden; die Spalten sind von links 1 bis 7 nummeriert.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Deine Züge werden bewiesen…</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Kein Zug hat einen bewiesenen Sieg oder ein bewiesenes Remis verschenkt.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>gewonnen in %n Zug</numerusform>
            <numerusform>gewonnen in %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>verloren in %n Zug</numerusform>
            <numerusform>verloren in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>Spalte %1</numerusform>
            <numerusform>Spalte %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>Sieg verschenkt</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>Remis verschenkt</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Zug %1 hat die Partie entschieden: Er hat den Sieg verschenkt; %2 hätte ihn gehalten.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Zug %1 hat die Partie entschieden: Er hat das Remis verschenkt; %2 hätte es gehalten.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Zug %1 hat den Sieg verschenkt: %2 hätte ihn gehalten.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Zug %1 hat das Remis verschenkt: %2 hätte es gehalten.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Kein bewiesener Zug hat einen Sieg oder ein Remis verschenkt.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n deiner Züge konnte nicht bewiesen werden.</numerusform>
            <numerusform>%n deiner Züge konnten nicht bewiesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Gehalten von</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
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
        <translation>Spieler beginnt...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>nach jedem Sieg</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>nach jeder Niederlage</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>Vorgabe laden</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>Züge verwerfen bei unter</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% Siegen</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>Versuch</numerusform>
            <numerusform>Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Stärke</translation>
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
        <translation>Improvisation</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>eigene Reihen immer vollenden</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>gegnerische Reihen immer blockieren</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>verlierende Züge ablehnen</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>Denkhilfe</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>lernen</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>Vorausschau</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>Erfahrung:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Spieler beginnt</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Wer den ersten Spielstein einer Partie spielt</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Du beginnst immer</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>Der Rechner beginnt immer</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Der Zufall entscheidet, wer beginnt</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Der Gewinner der letzten Partie beginnt</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Der Verlierer der letzten Partie beginnt</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Millisekunden zwischen zwei Zügen im Autospiel</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Von schnellen bis langsamen Zügen im Autospiel</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Öffnet die Wahl der Bilder</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Vorgabe laden</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Liest die Einstellungen beider Seiten aus einer Vorgabedatei</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Schreibt die Einstellungen beider Seiten in die verwendete Vorgabedatei</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Vorgabe speichern unter</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Schreibt die Einstellungen beider Seiten in eine Vorgabedatei deiner Wahl</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Vorgabedatei</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Die verwendete Vorgabedatei</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Rechner: schwache Züge verwerfen</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Rechner: Anteil gewonnener Partien, unter dem ein gemerkter Zug verworfen wird</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Trainer: schwache Züge verwerfen</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Trainer: Anteil gewonnener Partien, unter dem ein gemerkter Zug verworfen wird</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Rechner: Siegquote in Prozent</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Trainer: Siegquote in Prozent</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Rechner: Versuche</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Rechner: So viele Partien wird ein gemerkter Zug mindestens versucht</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Trainer: Versuche</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Trainer: So viele Partien wird ein gemerkter Zug mindestens versucht</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Rechner: Wert der Versuche</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Trainer: Wert der Versuche</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Rechner: Stärke</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Rechner: Wie weit die Seite vorausschaut</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Trainer: Stärke</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Trainer: Wie weit die Seite vorausschaut</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Rechner: Wert der Stärke</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Trainer: Wert der Stärke</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Rechner: Improvisation</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Rechner: Wie oft die Seite einen neuen Zug versucht</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Trainer: Improvisation</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Trainer: Wie oft die Seite einen neuen Zug versucht</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Rechner: Wert der Improvisation</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Trainer: Wert der Improvisation</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Rechner: Reihen vollenden</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Rechner: Vollendet die eigene Viererreihe, wenn es geht</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Trainer: Reihen vollenden</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Trainer: Vollendet die eigene Viererreihe, wenn es geht</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Rechner: gegnerische Reihen stoppen</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Rechner: Blockiert die Viererreihe der anderen Seite</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Trainer: gegnerische Reihen stoppen</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Trainer: Blockiert die Viererreihe der anderen Seite</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Rechner: verlierende Züge ablehnen</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Rechner: Meidet einen Zug, der die andere Seite gewinnen lässt</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Trainer: verlierende Züge ablehnen</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Trainer: Meidet einen Zug, der die andere Seite gewinnen lässt</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Rechner: Denkhilfe</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Rechner: Nutzt die Denkhilfe</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Trainer: Denkhilfe</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Trainer: Nutzt die Denkhilfe</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Rechner: lernen</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Rechner: Lernt aus den eigenen Partien</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Trainer: lernen</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Trainer: Lernt aus den eigenen Partien</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Rechner: Erfahrungsdatei</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Rechner: Die Erfahrungsdatei der Seite</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Trainer: Erfahrungsdatei</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Trainer: Die Erfahrungsdatei der Seite</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Rechner: Neue Erfahrung</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Rechner: Beginnt die Seite mit leerer Erfahrung</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Trainer: Neue Erfahrung</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Trainer: Beginnt die Seite mit leerer Erfahrung</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Rechner: Erfahrung speichern</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Rechner: Schreibt die Erfahrung der Seite in ihre Datei</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Trainer: Erfahrung speichern</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Trainer: Schreibt die Erfahrung der Seite in ihre Datei</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Rechner: Erfahrung speichern unter</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Rechner: Schreibt die Erfahrung der Seite in eine Datei deiner Wahl</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Trainer: Erfahrung speichern unter</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Trainer: Schreibt die Erfahrung der Seite in eine Datei deiner Wahl</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Rechner: Erfahrung laden</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Rechner: Liest die Erfahrung der Seite aus einer Datei</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Trainer: Erfahrung laden</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Trainer: Liest die Erfahrung der Seite aus einer Datei</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Rechner: Vorausschau</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Rechner: Wie viele Züge voraus die Seite sucht</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Rechner: Wert der Vorausschau</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Trainer: Vorausschau</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Trainer: Wie viele Züge voraus die Seite sucht</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Trainer: Wert der Vorausschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Schließt die Einstellungen, ohne die Änderungen zu behalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Behält die Einstellungen und schließt das Fenster</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Die Erfahrungsdatei gleichen Namens überschreiben?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Das Bild kann nicht geladen oder angezeigt werden</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Bild des Spielsteins des Rechners</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Wählt das Bild des Spielsteins des Rechners</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Bild des Spielsteins des Spielers</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Wählt das Bild deines Spielsteins</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blinkbild</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Blinkbild</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Wählt das Bild, das über eine Gewinnreihe gezeichnet wird</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Bild des Gitters</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Wählt das Bild des Gitters</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>kontrastreich</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Kontrastreich</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Spielsteine, die sich in Form und Farbe unterscheiden, auf jeder Stufe beibehalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Beginnt eine neue Partie mit diesen Bildern und schließt das Fenster</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aussehen</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>keine Vorschau</translation>
    </message>
</context>
</TS>
