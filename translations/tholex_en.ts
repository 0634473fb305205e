<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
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
        <translation>Your move</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>My move</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>I won</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>He won</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>You&apos;ve won!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>I have won!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>It&apos;s a draw</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>It&apos;s a draw!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tholex</source>
        <translation>About Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Who made the game and how to reach them</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>The name of the game</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>The version of the game</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>The author of the game</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Write to the author</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Opens a new mail to the author</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Opens the game&apos;s web site</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Tholex developers, 2026</translation>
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
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, four in a row with the unknown</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Drops your token in column %1</translation>
    </message>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>column %1, row %2: machine</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>column %1, row %2: player</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>column %1, row %2: empty</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Column %1, full</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Column %1, %n free</numerusform>
            <numerusform>Column %1, %n free</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>Column %1 is full: no token can go there</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>row %1, columns %2 to %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>column %1, rows %2 to %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonal from column %1, row %2 to column %3, row %4</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Moves taken back.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>New game.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>You played column %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>Machine played column %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Trainer played column %1.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Machine&apos;s move.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Machine wins: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Machine wins.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>You win: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>You win.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Trainer wins: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Trainer wins.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Draw: the board is full.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>The board is full.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Hint: column %1.</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Hint: column %1 (proved).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>These files could not be saved or loaded:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Another Tholex x4 (process %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Another Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>The game</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Left, Right</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>move the column cursor (the lit column button)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>drop a token in the cursor&apos;s column</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 to 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>drop a token in that column at once</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>a new game (&quot;New game&quot;)</translation>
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
        <translation>take back your last token and the machine&apos;s answer</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>the skins</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>about the game</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>walk the buttons; Space presses the button reached</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>a menu of these commands</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>How the machine learns</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Tholex x4 help</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Clear your results against every level? This cannot be undone.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Reset statistics</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Your results</translation>
    </message>
    <message>
        <source>won</source>
        <translation>won</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>drawn</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Review the game</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Rules and keys</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>The rules, the keys, the levels and what the two counts mean</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Your wins, draws and losses against each level</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Clears your results against every level, after a question</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Lists your moves of the last game with their exact values</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Closes the help</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>The buttons keep their own keys: Alt with the underlined letter.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>The window</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>the column buttons: each drops your token in its column</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>drops the game on the board, without learning from it, and starts a new one</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>the machine plays a token now, even when it is your turn</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>the trainer plays your token for you</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>the games won by the machine, by you and by the trainer since the program started</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>sets these three scores back to 0</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>the teal box under the scores: whose move it is and how the game ended</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>the level of play (see below); choosing one starts a new game</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>who made the game</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>saves both experience files and the settings, then ends the program; closing the window does the same</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>What is saved, and when</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Click on the board</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>drop a token in the column clicked</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>hint: a marker shows a best column where one is proved, else the column the trainer would play</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Machine plays</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>Su&amp;ggestion</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>Reset sc&amp;ores</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>Auto new</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Machine pos.</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Trainer pos.</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Cannot load or show the bitmap</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Column 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Drops your token in column 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Column 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Drops your token in column 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Column 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Drops your token in column 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Column 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Drops your token in column 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Column 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Drops your token in column 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Column 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Drops your token in column 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Column 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Drops your token in column 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Saves the experience and the settings, then ends the game</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Starts a new game</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Machine plays</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>The machine plays the next token</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>The trainer plays the next token for you</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Opens the settings of both sides</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Opens the choice of the pictures, with the high-contrast look</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Shows who made the game</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Reset scores</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Sets the three scores back to zero</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>The trainer plays the machine, game after game</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Auto new</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>A finished game is replaced by a new one</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>The level of play, with its pictures and its settings</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Level of play</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Machine score</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Games the machine has won</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Player score</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Games you have won</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Trainer score</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Games the trainer has won</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Machine experience</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Positions the machine has learnt</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Trainer experience</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Positions the trainer has learnt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>Whose move it is and how the last game ended</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Label of the machine score</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Label of your score</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Label of the trainer score</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Label of the machine experience</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Label of the trainer experience</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Last move, column 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Marks column 1 as the column of the last token</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Last move, column 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Marks column 2 as the column of the last token</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Last move, column 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Marks column 3 as the column of the last token</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Last move, column 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Marks column 4 as the column of the last token</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Last move, column 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Marks column 5 as the column of the last token</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Last move, column 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Marks column 6 as the column of the last token</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Last move, column 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Marks column 7 as the column of the last token</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Drop a token in the lit column</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <source>Review the game</source>
        <translation>Review the game</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>loading experience</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>saving experience</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>What the game is doing</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Experience progress</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>How much of the experience file is loaded or saved</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>drawn</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>not proved</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Review the game</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Proving move %v of %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>The values are yours, counted in the moves of both sides up to the winning one; the columns are numbered 1 to 7 from the left.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Proving your moves…</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>No move let a proved win or draw go.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>won in %n</numerusform>
            <numerusform>won in %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>lost in %n</numerusform>
            <numerusform>lost in %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>column %1</numerusform>
            <numerusform>column %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>win let go</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>draw let go</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Move %1 decided the game: it let the win go; %2 kept it.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Move %1 decided the game: it let the draw go; %2 kept it.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Move %1 let the win go: %2 kept it.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Move %1 let the draw go: %2 kept it.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>No proved move let a win or draw go.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n of your moves could not be proved.</numerusform>
            <numerusform>%n of your moves could not be proved.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Kept by</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>Player starts...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>always</translation>
    </message>
    <message>
        <source>never</source>
        <translation>never</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>at random</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>after each victory</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>after each defeat</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>quick</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>Save preset as</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>Drop moves that win less than</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% of games</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>At least</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>try</numerusform>
            <numerusform>tries</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Strength</translation>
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
        <translation>Innovation</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>Always finish own lines</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>Always block enemy lines</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>Never play losing moves</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>Auxiliary intelligence</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>Learn</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>Experience:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>New</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Overwrite the experience file of the same name?</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>look ahead</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Player starts</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Who plays the first token of a game</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>You always start</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>The machine always starts</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Chance decides who starts</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>The winner of the last game starts</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>The loser of the last game starts</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Milliseconds between two moves in autoplay</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>From quick to slow moves in autoplay</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Opens the choice of the pictures</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Load preset</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Reads the settings of both sides from a preset file</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Writes the settings of both sides to the preset file in use</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Save preset as</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Writes the settings of both sides to a preset file of your choice</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Preset file</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>The preset file in use</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Machine drop plays that don&apos;t match</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Machine: Share of won games below which a remembered play is dropped</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Trainer drop plays that don&apos;t match</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Trainer: Share of won games below which a remembered play is dropped</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Machine victorious percentage</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Trainer victorious percentage</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Machine retries</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Machine: Games a remembered play is tried at least</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Trainer retries</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Trainer: Games a remembered play is tried at least</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Machine retries value</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Trainer retries value</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Machine force</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Machine: How far ahead the side looks</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Trainer force</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Trainer: How far ahead the side looks</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Machine force value</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Trainer force value</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Machine innovation</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Machine: How often the side tries a new play</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Trainer innovation</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Trainer: How often the side tries a new play</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Machine innovation value</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Trainer innovation value</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Machine finish lines</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Machine: Completes its own line of four when it can</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Trainer finish lines</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Trainer: Completes its own line of four when it can</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Machine stop enemy lines</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Machine: Blocks the other side&apos;s line of four</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Trainer stop enemy lines</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Trainer: Blocks the other side&apos;s line of four</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Machine deny losing plays</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Machine: Avoids a play that lets the other side win</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Trainer deny losing plays</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Trainer: Avoids a play that lets the other side win</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Machine auxiliary intelligence</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Machine: Uses the auxiliary intelligence</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Trainer auxiliary intelligence</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Trainer: Uses the auxiliary intelligence</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Machine learn</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Machine: Learns from its games</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Trainer learn</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Trainer: Learns from its games</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Machine experience file</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Machine: The experience file of the side</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Trainer experience file</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Trainer: The experience file of the side</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Machine new experience</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Machine: Starts the side with an empty experience</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Trainer new experience</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Trainer: Starts the side with an empty experience</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Machine save experience</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Machine: Writes the side&apos;s experience to its file</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Trainer save experience</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Trainer: Writes the side&apos;s experience to its file</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Machine save experience as</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Machine: Writes the side&apos;s experience to a file of your choice</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Trainer save experience as</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Trainer: Writes the side&apos;s experience to a file of your choice</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Machine load experience</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Machine: Reads the side&apos;s experience from a file</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Trainer load experience</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Trainer: Reads the side&apos;s experience from a file</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Machine look-ahead</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Machine: how many moves ahead the side searches</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Machine look-ahead value</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Trainer look-ahead</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Trainer: how many moves ahead the side searches</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Trainer look-ahead value</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Closes the settings without keeping the changes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Keeps the settings and closes the window</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Cannot load or show the bitmap</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Machine token picture</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Chooses the picture of the machine&apos;s token</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Player token picture</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Chooses the picture of your token</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Flash picture</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Chooses the picture drawn over a winning line</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Grid picture</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Chooses the picture of the grid</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>high contrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Tokens that differ by shape as well as colour, kept at every level</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Starts a new game with these pictures and closes the window</translation>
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
        <translation>All files</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>no preview</translation>
    </message>
</context>
</TS>
