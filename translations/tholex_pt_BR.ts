<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert </source>
        <translation>Mestre</translation>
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
        <translation>sua vez</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>minha vez</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>eu ganhei</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>você ganhou!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>ele ganhou</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Você ganhou!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>Eu ganhei!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>empatamos</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>empatamos!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>About Tholex</source>
        <translation>Sobre o Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Quem fez o jogo e como entrar em contato</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>O nome do jogo</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>A versão do jogo</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>O autor do jogo</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Escrever ao autor</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Abre um novo e-mail para o autor</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Abre o site do jogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
    </message>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Os desenvolvedores do Tholex, 2026</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
</context>
<context>
    <name>tholex::Application</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex, quatro em linha contra o desconhecido</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>coluna %1, linha %2: máquina</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>coluna %1, linha %2: jogador</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>coluna %1, linha %2: vazia</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Coluna %1, cheia</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Coluna %1, %n casa livre</numerusform>
            <numerusform>Coluna %1, %n casas livres</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>A coluna %1 está cheia: não cabe mais nenhuma peça</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Solta sua peça na coluna %1</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>linha %1, colunas %2 a %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>coluna %1, linhas %2 a %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonal da coluna %1, linha %2 até a coluna %3, linha %4</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>Vez da máquina.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>A máquina vence: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>A máquina vence.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Você vence: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Você vence.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>O técnico vence: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>O técnico vence.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Empate: a grade está cheia.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>A grade está cheia.</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Jogadas desfeitas.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nova partida.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Você jogou na coluna %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>A máquina jogou na coluna %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>O técnico jogou na coluna %1.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Dica: coluna %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 linhas de 7 colunas. A linha 1 é a de baixo, onde uma peça cai primeiro; a coluna 1 fica à esquerda.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Dica: coluna %1 (provada).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Não foi possível salvar ou carregar estes arquivos:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Outro Tholex x4 (processo %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Outro Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 já está jogando na pasta %2. Feche-o primeiro: dois programas na mesma pasta gravariam um por cima do aprendizado do outro.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>O jogo</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Você joga contra a máquina em uma grade de sete colunas e seis linhas, cada lado com peças da sua cor. Uma peça cai na casa livre mais baixa da sua coluna. Vence quem primeiro alinhar quatro peças, na horizontal, na vertical ou na diagonal. Uma grade cheia sem alinhamento é um empate.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Esquerda, Direita</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>mover o cursor de coluna (o botão de coluna aceso)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>soltar uma peça na coluna do cursor</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 a 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>soltar na hora uma peça nessa coluna</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>uma nova partida (“Nova partida”)</translation>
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
        <translation>desfazer sua última peça e a resposta da máquina</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>a aparência</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>sobre o jogo</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>percorrer os botões; Espaço aperta o botão alcançado</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>um menu com estes comandos</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Cada nível, de %1 a %2, traz suas próprias imagens e suas próprias configurações para os dois lados: com que frequência improvisam, com que rigor seguem suas melhores jogadas conhecidas e quais jogadas certas (completar uma linha, bloquear a sua) enxergam. Cada um também indica os arquivos de experiência em que os lados aprendem.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Estes dois números contam as entradas da experiência de cada lado: as posições que encontrou, cada uma com a coluna jogada a partir dela. Eles são atualizados a cada nova partida.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Como a máquina aprende</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Ajuda do Tholex x4</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Seus resultados</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vitórias</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>empates</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>derrotas</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Apagar seus resultados contra todos os níveis? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revisar a partida</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Regras e teclas</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>As regras, as teclas, os níveis e o que significam os dois contadores</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Suas vitórias, empates e derrotas contra cada nível</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Apaga seus resultados contra todos os níveis, após uma pergunta</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Lista suas jogadas da última partida com o valor exato de cada uma</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Fecha a ajuda</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Os botões têm suas próprias teclas: Alt com a letra sublinhada.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>A janela</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>os botões das colunas: cada um solta a sua peça na sua coluna</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>abandona a partida em andamento, sem aprender com ela, e começa uma nova</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>a máquina joga uma peça agora, mesmo quando é a sua vez</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>o técnico joga a sua peça por você</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>marcado, o técnico joga o seu lado contra a máquina, partida após partida, e os dois aprendem; desmarcar salva os dois arquivos de experiência</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>marcado, uma partida terminada é trocada por uma nova após uma breve espera; desmarcar também para o autojogo</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>as partidas vencidas pela máquina, por você e pelo técnico desde que o programa começou</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>volta estes três placares para 0</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>a caixa verde-azulada sob os placares: de quem é a vez e como a partida terminou</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>o nível de jogo (veja abaixo); escolher um começa uma nova partida</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>as opções dos dois lados; abri-las encerra o autojogo e as partidas em série e começa uma nova partida</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>as imagens das peças e da grade; abri-las encerra o autojogo e as partidas em série e começa uma nova partida</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>quem fez o jogo</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>salva os dois arquivos de experiência e as opções e depois fecha o programa; fechar a janela faz o mesmo</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Depois de uma partida vencida, cada lado que deve aprender revê as jogadas dos dois jogadores. As jogadas do vencedor contam como vencidas e ficam mais fortes; as do perdedor ficam mais fracas e são descartadas se continuarem perdendo. Um empate não ensina nada. No autojogo o técnico joga o seu lado, então os dois aprendem sem você.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>O que é salvo, e quando</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonos</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Clique no tabuleiro</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>soltar uma peça na coluna clicada</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>O que os lados aprendem fica na memória: o fim de uma partida não grava nenhum arquivo de experiência. Os dois arquivos de experiência são gravados quando você sai ou fecha a janela, sempre que o autojogo é desligado e pelos botões de experiência das opções. O nível, as opções e as imagens são gravados quando você sai ou fecha a janela. Os seus resultados abaixo são gravados depois de cada partida que você termina contra a máquina, e depois de cada uma que você deixa por uma nova antes do fim: ela conta como abandono.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>dica: uma marca mostra uma melhor coluna onde uma está provada, senão a coluna que o técnico jogaria</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>Column 1</source>
        <translation>Coluna 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Solta sua peça na coluna 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Coluna 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Solta sua peça na coluna 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Coluna 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Solta sua peça na coluna 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Coluna 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Solta sua peça na coluna 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Coluna 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Solta sua peça na coluna 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Coluna 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Solta sua peça na coluna 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Coluna 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Solta sua peça na coluna 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Salva a experiência e as configurações e depois fecha o jogo</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Começa uma nova partida</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Máquina joga</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>A máquina joga a próxima peça</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>O técnico joga a próxima peça por você</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Abre as configurações dos dois lados</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Abre a escolha das imagens, com a aparência de alto contraste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Mostra quem fez o jogo</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Zerar placar</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Zera os três placares</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autojogo</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>O técnico joga contra a máquina, partida após partida</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Em série</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Uma partida terminada é substituída por uma nova</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>O nível de jogo, com suas imagens e suas configurações</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Nível de jogo</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Placar da máquina</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Partidas que a máquina venceu</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Placar do jogador</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Partidas que você venceu</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Placar do técnico</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Partidas que o técnico venceu</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Experiência da máquina</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Posições que a máquina aprendeu</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Experiência do técnico</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Posições que o técnico aprendeu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>De quem é a vez e como terminou a última partida</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Rótulo do placar da máquina</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Rótulo do seu placar</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Rótulo do placar do técnico</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Rótulo da experiência da máquina</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Rótulo da experiência do técnico</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Última jogada, coluna 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Marca a coluna 1 como a da última peça</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Última jogada, coluna 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Marca a coluna 2 como a da última peça</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Última jogada, coluna 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Marca a coluna 3 como a da última peça</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Última jogada, coluna 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Marca a coluna 4 como a da última peça</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Última jogada, coluna 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Marca a coluna 5 como a da última peça</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Última jogada, coluna 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Marca a coluna 6 como a da última peça</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Última jogada, coluna 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Marca a coluna 7 como a da última peça</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Máquina joga</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>Su&amp;gestão</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>&amp;Zerar placar</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>autojogo</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>em série</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>Pos. máquina</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Pos. técnico</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Soltar uma peça na coluna acesa</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Não é possível carregar nem mostrar a imagem</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revisar a partida</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>carregando a experiência</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>salvando a experiência</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>O que o jogo está fazendo</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Progresso da experiência</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Quanto do arquivo de experiência já foi carregado ou salvo</translation>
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
        <translation>não provado</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revisar a partida</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Provando a jogada %v de %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jogada</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Os valores são seus, contados em jogadas dos dois lados até a vencedora; as colunas são numeradas de 1 a 7 a partir da esquerda.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Provando suas jogadas…</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Nenhuma jogada deixou escapar uma vitória ou um empate provados.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>vitória em %n jogada</numerusform>
            <numerusform>vitória em %n jogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>derrota em %n jogada</numerusform>
            <numerusform>derrota em %n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>column %1</source>
        <translation>
            <numerusform>coluna %1</numerusform>
            <numerusform>coluna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>vitória perdida</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>empate perdido</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>A jogada %1 decidiu a partida: deixou escapar a vitória; a %2 a mantinha.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>A jogada %1 decidiu a partida: deixou escapar o empate; a %2 o mantinha.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>A jogada %1 deixou escapar a vitória: a %2 a mantinha.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>A jogada %1 deixou escapar o empate: a %2 o mantinha.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Nenhuma jogada provada deixou escapar uma vitória ou um empate.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n das suas jogadas não pôde ser provada.</numerusform>
            <numerusform>%n das suas jogadas não puderam ser provadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Mantida por</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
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
        <translation>o jogador começa...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>ao acaso</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>após cada vitória</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>após cada derrota</translation>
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
        <translation>aparência</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>carregar predefinição</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>salvar predefinição</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>salvar como...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>descartar jogadas que vencem menos de</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% das partidas</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>no mínimo</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>tentativa</numerusform>
            <numerusform>tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Força</translation>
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
        <translation>inovação</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>sempre completar suas linhas</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>sempre bloquear linhas adversárias</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>recusar jogadas perdedoras</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>inteligência auxiliar</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>aprender</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>antecipação</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>experiência:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nova</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>salvar como</translation>
    </message>
    <message>
        <source>load</source>
        <translation>carregar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>O jogador começa</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Quem joga a primeira peça de uma partida</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Você sempre começa</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>A máquina sempre começa</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>O acaso decide quem começa</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Começa o vencedor da última partida</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Começa o perdedor da última partida</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Milissegundos entre duas jogadas no autojogo</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>De jogadas rápidas a lentas no autojogo</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Abre a escolha das imagens</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Carregar predefinição</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Lê as configurações dos dois lados de um arquivo de predefinição</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Grava as configurações dos dois lados no arquivo de predefinição em uso</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Salvar predefinição como</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Grava as configurações dos dois lados em um arquivo de predefinição de sua escolha</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Arquivo de predefinição</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>O arquivo de predefinição em uso</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Máquina: descartar jogadas fracas</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Máquina: Parcela de partidas vencidas abaixo da qual uma jogada lembrada é descartada</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Técnico: descartar jogadas fracas</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Técnico: Parcela de partidas vencidas abaixo da qual uma jogada lembrada é descartada</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Máquina: porcentagem de vitórias</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Técnico: porcentagem de vitórias</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Máquina: tentativas</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Máquina: Partidas em que uma jogada lembrada é tentada no mínimo</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Técnico: tentativas</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Técnico: Partidas em que uma jogada lembrada é tentada no mínimo</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Máquina: valor das tentativas</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Técnico: valor das tentativas</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Máquina: força</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Máquina: Até onde o lado olha à frente</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Técnico: força</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Técnico: Até onde o lado olha à frente</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Máquina: valor da força</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Técnico: valor da força</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Máquina: inovação</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Máquina: Com que frequência o lado tenta uma jogada nova</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Técnico: inovação</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Técnico: Com que frequência o lado tenta uma jogada nova</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Máquina: valor da inovação</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Técnico: valor da inovação</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Máquina: completar linhas</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Máquina: Completa a própria linha de quatro quando pode</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Técnico: completar linhas</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Técnico: Completa a própria linha de quatro quando pode</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Máquina: bloquear linhas adversárias</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Máquina: Bloqueia a linha de quatro do outro lado</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Técnico: bloquear linhas adversárias</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Técnico: Bloqueia a linha de quatro do outro lado</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Máquina: recusar jogadas perdedoras</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Máquina: Evita uma jogada que deixa o outro lado vencer</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Técnico: recusar jogadas perdedoras</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Técnico: Evita uma jogada que deixa o outro lado vencer</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Máquina: inteligência auxiliar</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Máquina: Usa a inteligência auxiliar</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Técnico: inteligência auxiliar</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Técnico: Usa a inteligência auxiliar</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Máquina: aprender</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Máquina: Aprende com suas partidas</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Técnico: aprender</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Técnico: Aprende com suas partidas</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Máquina: arquivo de experiência</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Máquina: O arquivo de experiência do lado</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Técnico: arquivo de experiência</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Técnico: O arquivo de experiência do lado</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Máquina: nova experiência</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Máquina: Recomeça o lado com uma experiência vazia</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Técnico: nova experiência</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Técnico: Recomeça o lado com uma experiência vazia</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Máquina: salvar a experiência</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Máquina: Grava a experiência do lado no seu arquivo</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Técnico: salvar a experiência</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Técnico: Grava a experiência do lado no seu arquivo</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Máquina: salvar a experiência como</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Máquina: Grava a experiência do lado em um arquivo de sua escolha</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Técnico: salvar a experiência como</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Técnico: Grava a experiência do lado em um arquivo de sua escolha</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Máquina: carregar a experiência</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Máquina: Lê a experiência do lado de um arquivo</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Técnico: carregar a experiência</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Técnico: Lê a experiência do lado de um arquivo</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Máquina: antecipação</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Máquina: Quantas jogadas à frente o lado procura</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Máquina: valor da antecipação</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Técnico: antecipação</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Técnico: Quantas jogadas à frente o lado procura</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Técnico: valor da antecipação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Fecha as configurações sem manter as alterações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Mantém as configurações e fecha a janela</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>Sobrescrever o arquivo de experiência de mesmo nome?</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Não é possível carregar nem mostrar a imagem</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>máquina</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Imagem da peça da máquina</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Escolhe a imagem da peça da máquina</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jogador</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Imagem da peça do jogador</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Escolhe a imagem da sua peça</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>brilho</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Imagem do brilho</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Escolhe a imagem desenhada sobre uma linha vencedora</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>grade</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Imagem da grade</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Escolhe a imagem da grade</translation>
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
        <translation>Peças que se distinguem pela forma além da cor, mantidas em todos os níveis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Começa uma nova partida com estas imagens e fecha a janela</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Aparência</translation>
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
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>sem prévia</translation>
    </message>
</context>
</TS>
