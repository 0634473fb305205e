<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert </source>
        <translation>Experto</translation>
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
        <translation>te toca jugar</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>me toca jugar</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>he ganado</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>¡has ganado!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>ha ganado él</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>¡He ganado!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>empatamos</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>¡empatamos!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>Acerca de Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Quién hizo el juego y cómo contactar con él</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>El nombre del juego</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>La versión del juego</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>El autor del juego</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Abre un correo nuevo para el autor</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Abre el sitio web del juego</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Los desarrolladores de Tholex, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, cuatro en raya contra lo desconocido</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>columna %1, fila %2: máquina</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>columna %1, fila %2: jugador</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>columna %1, fila %2: vacía</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Columna %1, llena</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Columna %1, %n casilla libre</numerusform>
            <numerusform>Columna %1, %n casillas libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>La columna %1 está llena: no cabe ninguna ficha más</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Deja caer tu ficha en la columna %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>fila %1, columnas %2 a %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>columna %1, filas %2 a %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonal de la columna %1, fila %2 a la columna %3, fila %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Le toca a la máquina.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>Gana la máquina: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>Gana la máquina.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Ganas tú: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Ganas tú.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Gana el tutor: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Gana el tutor.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Empate: el tablero está lleno.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>El tablero está lleno.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Jugadas deshechas.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Partida nueva.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Jugaste la columna %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>La máquina jugó la columna %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>El tutor jugó la columna %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Pista: columna %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 filas de 7 columnas. La fila 1 es la de abajo, donde cae primero una ficha; la columna 1 está a la izquierda.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Pista: columna %1 (probada).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>No se pudieron guardar o cargar estos archivos:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Otro Tholex x4 (proceso %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Otro Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 ya está jugando en la carpeta %2. Ciérralo primero: dos programas en una misma carpeta sobrescribirían cada uno lo aprendido por el otro.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Juegas contra la máquina en un tablero de siete columnas y seis filas, cada bando con fichas de su color. Una ficha cae a la casilla libre más baja de su columna. Gana el primero que alinea cuatro fichas, en horizontal, en vertical o en diagonal. Un tablero lleno sin línea es un empate.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Izquierda, Derecha</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>mover el cursor de columna (el botón de columna iluminado)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>dejar caer una ficha en la columna del cursor</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 a 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>dejar caer enseguida una ficha en esa columna</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>una partida nueva («Nueva partida»)</translation>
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
        <translation>deshacer tu última ficha y la respuesta de la máquina</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>el aspecto</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>acerca del juego</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>recorrer los botones; Espacio pulsa el botón alcanzado</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>un menú con estas órdenes</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Cada nivel, de %1 a %2, trae sus propias imágenes y sus propios ajustes para ambos bandos: cuánto improvisan, con qué rigor se atienen a sus mejores jugadas conocidas y qué jugadas seguras (completar una línea, bloquear la tuya) ven. Cada uno nombra también los archivos de experiencia donde aprenden los bandos.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Estos dos números cuentan las entradas de la experiencia de cada bando: las posiciones que ha encontrado, cada una con la columna jugada desde ella. Se actualizan en cada partida nueva.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Cómo aprende la máquina</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Ayuda de Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Tus resultados</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganadas</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>empatadas</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdidas</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>¿Borrar tus resultados contra todos los niveles? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revisar la partida</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Reglas y teclas</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Las reglas, las teclas, los niveles y lo que significan los dos contadores</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Tus victorias, empates y derrotas contra cada nivel</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Borra tus resultados contra todos los niveles, tras una pregunta</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Enumera tus jugadas de la última partida con su valor exacto</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Cierra la ayuda</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Los botones conservan sus propias teclas: Alt con la letra subrayada.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>La ventana</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>los botones de columna: cada uno suelta tu ficha en su columna</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>abandona la partida en curso, sin aprender de ella, y empieza una nueva</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>la máquina juega una ficha ya, aunque sea tu turno</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>el tutor juega tu ficha por ti</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>el juego automático: marcado, el tutor juega tu lado contra la máquina, partida tras partida, y ambos aprenden; al desmarcarlo se guardan los dos archivos de experiencia</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>marcado, una partida terminada se sustituye por una nueva tras una breve espera; al desmarcarlo también se detiene el juego automático</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>las partidas ganadas por la máquina, por ti y por el tutor desde que se inició el programa</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>pone estos tres marcadores a 0</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>el recuadro verde azulado bajo los marcadores: a quién le toca y cómo terminó la partida</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>el nivel de juego (ver abajo); elegir uno empieza una nueva partida</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>los ajustes de ambos lados; abrirlos termina el juego automático y el modo sin fin y empieza una nueva partida</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>las imágenes de las fichas y del tablero; abrirlas termina el juego automático y el modo sin fin y empieza una nueva partida</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>quién hizo el juego</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>guarda los dos archivos de experiencia y los ajustes y luego cierra el programa; cerrar la ventana hace lo mismo</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Tras una partida ganada, cada lado que debe aprender repasa las jugadas de ambos jugadores. Las jugadas del ganador cuentan como ganadas y se refuerzan; las del perdedor se debilitan y se descartan si siguen perdiendo. Un empate no enseña nada. En el juego automático el tutor juega tu lado, así que ambos aprenden sin ti.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Qué se guarda y cuándo</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonadas</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Clic en el tablero</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>dejar caer una ficha en la columna pulsada</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Lo que aprenden los lados se queda en memoria: el final de una partida no escribe ningún archivo de experiencia. Los dos archivos de experiencia se escriben cuando sales o cierras la ventana, cada vez que se desactiva el juego automático y con los botones de experiencia de los ajustes. El nivel, las opciones y las imágenes se escriben cuando sales o cierras la ventana. Tus resultados de abajo se escriben tras cada partida que terminas contra la máquina, y tras cada una que dejas por una nueva antes de su final: cuenta como abandonada.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>pista: una marca muestra una columna mejor donde hay una demostrada, si no la columna que jugaría el tutor</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Columna 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Deja caer tu ficha en la columna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Columna 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Deja caer tu ficha en la columna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Columna 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Deja caer tu ficha en la columna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Columna 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Deja caer tu ficha en la columna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Columna 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Deja caer tu ficha en la columna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Columna 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Deja caer tu ficha en la columna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Columna 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Deja caer tu ficha en la columna 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Guarda la experiencia y los ajustes, y luego cierra el juego</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Empieza una partida nueva</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Máquina juega</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>La máquina juega la próxima ficha</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>El tutor juega la próxima ficha por ti</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Abre los ajustes de ambos bandos</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Abre la elección de las imágenes, con el aspecto de alto contraste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Muestra quién hizo el juego</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Marcador a cero</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Pone a cero los tres marcadores</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>El tutor juega contra la máquina, partida tras partida</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Sin fin</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Una partida terminada se sustituye por otra nueva</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>El nivel de juego, con sus imágenes y sus ajustes</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Nivel de juego</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Marcador de la máquina</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partidas que ha ganado la máquina</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Marcador del jugador</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partidas que has ganado</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Marcador del tutor</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partidas que ha ganado el tutor</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Experiencia de la máquina</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Posiciones que ha aprendido la máquina</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Experiencia del tutor</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Posiciones que ha aprendido el tutor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>A quién le toca y cómo terminó la última partida</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Rótulo del marcador de la máquina</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Rótulo de tu marcador</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Rótulo del marcador del tutor</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Rótulo de la experiencia de la máquina</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Rótulo de la experiencia del tutor</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Última jugada, columna 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Marca la columna 1 como la de la última ficha</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Última jugada, columna 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Marca la columna 2 como la de la última ficha</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Última jugada, columna 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Marca la columna 3 como la de la última ficha</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Última jugada, columna 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Marca la columna 4 como la de la última ficha</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Última jugada, columna 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Marca la columna 5 como la de la última ficha</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Última jugada, columna 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Marca la columna 6 como la de la última ficha</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Última jugada, columna 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Marca la columna 7 como la de la última ficha</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Máquina juega</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>Su&amp;gerencia</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>Marcad&amp;or a 0</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>sin fin</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Pos. máquina</translation>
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
        <translation>Dejar caer una ficha en la columna iluminada</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>No se puede cargar ni mostrar la imagen</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revisar la partida</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>cargando la experiencia</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>guardando la experiencia</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Lo que está haciendo el juego</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Avance de la experiencia</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Cuánto del archivo de experiencia está cargado o guardado</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>no demostrado</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revisar la partida</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Probando la jugada %v de %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Los valores son tuyos, contados en jugadas de ambos bandos hasta la ganadora; las columnas se numeran del 1 al 7 desde la izquierda.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Probando tus jugadas…</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Ninguna jugada dejó escapar una victoria o un empate probados.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>ganada en %n jugada</numerusform>
            <numerusform>ganada en %n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>perdida en %n jugada</numerusform>
            <numerusform>perdida en %n jugadas</numerusform>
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
            <numerusform>columna %1</numerusform>
            <numerusform>columna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>victoria perdida</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>empate perdido</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>La jugada %1 decidió la partida: dejó escapar la victoria; la %2 la mantenía.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>La jugada %1 decidió la partida: dejó escapar el empate; la %2 lo mantenía.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>La jugada %1 dejó escapar la victoria: la %2 la mantenía.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>La jugada %1 dejó escapar el empate: la %2 lo mantenía.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Ninguna jugada probada dejó escapar una victoria o un empate.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n de tus jugadas no se pudo probar.</numerusform>
            <numerusform>%n de tus jugadas no se pudieron probar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>La mantenía</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
</context>
<context>
    <name>tholex::SettingsDialog</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>player starts...</source>
        <translation>el jugador empieza...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>al azar</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>tras cada victoria</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>tras cada derrota</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lento</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>aspecto</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>cargar ajustes</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>guardar ajustes</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>guardar como...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>descartar jugadas que ganan menos de</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% de partidas</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>al menos</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>intento</numerusform>
            <numerusform>intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MÁX</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MÍN</translation>
    </message>
    <message>
        <source>inovation</source>
        <translation>innovación</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>completar siempre sus líneas</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>bloquear siempre las líneas rivales</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>rechazar las jugadas perdedoras</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>inteligencia auxiliar</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>aprender</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>previsión</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>experiencia:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>guardar como</translation>
    </message>
    <message>
        <source>load</source>
        <translation>cargar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>El jugador empieza</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Quién juega la primera ficha de una partida</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Siempre empiezas tú</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>La máquina empieza siempre</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>El azar decide quién empieza</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Empieza el ganador de la última partida</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Empieza el perdedor de la última partida</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Milisegundos entre dos jugadas en el juego automático</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>De jugadas rápidas a lentas en el juego automático</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Abre la elección de las imágenes</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Lee los ajustes de ambos bandos de un archivo de ajustes</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Escribe los ajustes de ambos bandos en el archivo de ajustes en uso</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Guardar ajustes como</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Escribe los ajustes de ambos bandos en un archivo de ajustes de tu elección</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Archivo de ajustes</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>El archivo de ajustes en uso</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Máquina: descartar jugadas débiles</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Máquina: Proporción de partidas ganadas por debajo de la cual se descarta una jugada recordada</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Tutor: descartar jugadas débiles</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Tutor: Proporción de partidas ganadas por debajo de la cual se descarta una jugada recordada</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Máquina: porcentaje de victorias</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Tutor: porcentaje de victorias</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Máquina: intentos</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Máquina: Partidas en que se prueba como mínimo una jugada recordada</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Tutor: intentos</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Tutor: Partidas en que se prueba como mínimo una jugada recordada</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Máquina: valor de los intentos</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Tutor: valor de los intentos</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Máquina: fuerza</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Máquina: Hasta dónde mira hacia adelante el bando</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Tutor: fuerza</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Tutor: Hasta dónde mira hacia adelante el bando</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Máquina: valor de la fuerza</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Tutor: valor de la fuerza</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Máquina: innovación</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Máquina: Con qué frecuencia el bando prueba una jugada nueva</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Tutor: innovación</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Tutor: Con qué frecuencia el bando prueba una jugada nueva</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Máquina: valor de la innovación</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Tutor: valor de la innovación</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Máquina: completar líneas</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Máquina: Completa su propia línea de cuatro cuando puede</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Tutor: completar líneas</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Tutor: Completa su propia línea de cuatro cuando puede</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Máquina: bloquear líneas rivales</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Máquina: Bloquea la línea de cuatro del otro bando</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Tutor: bloquear líneas rivales</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Tutor: Bloquea la línea de cuatro del otro bando</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Máquina: rechazar jugadas perdedoras</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Máquina: Evita una jugada que deja ganar al otro bando</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Tutor: rechazar jugadas perdedoras</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Tutor: Evita una jugada que deja ganar al otro bando</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Máquina: inteligencia auxiliar</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Máquina: Usa la inteligencia auxiliar</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Tutor: inteligencia auxiliar</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Tutor: Usa la inteligencia auxiliar</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Máquina: aprender</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Máquina: Aprende de sus partidas</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Tutor: aprender</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Tutor: Aprende de sus partidas</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Máquina: archivo de experiencia</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Máquina: El archivo de experiencia del bando</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Tutor: archivo de experiencia</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Tutor: El archivo de experiencia del bando</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Máquina: nueva experiencia</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Máquina: Empieza el bando con una experiencia vacía</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Tutor: nueva experiencia</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Tutor: Empieza el bando con una experiencia vacía</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Máquina: guardar la experiencia</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Máquina: Escribe la experiencia del bando en su archivo</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Tutor: guardar la experiencia</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Tutor: Escribe la experiencia del bando en su archivo</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Máquina: guardar la experiencia como</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Máquina: Escribe la experiencia del bando en un archivo de tu elección</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Tutor: guardar la experiencia como</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Tutor: Escribe la experiencia del bando en un archivo de tu elección</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Máquina: cargar la experiencia</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Máquina: Lee la experiencia del bando desde un archivo</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Tutor: cargar la experiencia</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Tutor: Lee la experiencia del bando desde un archivo</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Máquina: previsión</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Máquina: Cuántas jugadas por delante busca el bando</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Máquina: valor de la previsión</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Tutor: previsión</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Tutor: Cuántas jugadas por delante busca el bando</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Tutor: valor de la previsión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Cierra los ajustes sin conservar los cambios</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Conserva los ajustes y cierra la ventana</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>¿Sobrescribir el archivo de experiencia del mismo nombre?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>No se puede cargar ni mostrar la imagen</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>máquina</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Imagen de la ficha de la máquina</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Elige la imagen de la ficha de la máquina</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jugador</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Imagen de la ficha del jugador</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Elige la imagen de tu ficha</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>destello</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Imagen del destello</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Elige la imagen dibujada sobre una línea ganadora</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Imagen del tablero</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Elige la imagen del tablero</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>alto contraste</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Fichas que se distinguen por la forma además del color, en todos los niveles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Empieza una partida nueva con estas imágenes y cierra la ventana</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aspecto</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>sin vista previa</translation>
    </message>
</context>
</TS>
