<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Level</name>
    <message>
        <source>Beginer</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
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
        <translation>à toi de jouer</translation>
    </message>
    <message>
        <source>à moi de jouer</source>
        <translation>à mon tour</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>j&apos;ai gagné</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>tu as gagné&#xa0;!</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>il a gagné</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Tu as gagné&#xa0;!</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>J&apos;ai gagné&#xa0;!</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>match nul</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>match nul&#xa0;!</translation>
    </message>
</context>
<context>
    <name>tholex::AboutBox</name>
    <message>
        <source>A propos de ce logiciel</source>
        <translation>À propos de ce logiciel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tholex</source>
        <translation>À propos de Tholex</translation>
    </message>
    <message>
        <source>Who made the game and how to reach them</source>
        <translation>Qui a fait le jeu et comment le joindre</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Le nom du jeu</translation>
    </message>
    <message>
        <source>The version of the game</source>
        <translation>La version du jeu</translation>
    </message>
    <message>
        <source>The author of the game</source>
        <translation>L&apos;auteur du jeu</translation>
    </message>
    <message>
        <source>Write to the author</source>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <source>Opens a new mail to the author</source>
        <translation>Ouvre un nouveau courriel à l&apos;auteur</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Opens the game&apos;s web site</source>
        <translation>Ouvre le site web du jeu</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Tholex developers, 2026</source>
        <translation>Les développeurs de Tholex, 2026</translation>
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
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>tholex puissance 4 de l&apos;inconnu</source>
        <translation>tholex puissance 4 de l&apos;inconnu</translation>
    </message>
</context>
<context>
    <name>tholex::BoardAccessibility</name>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>6 rows of 7 columns. Row 1 is the bottom row, where a token lands first; column 1 is on the left.</source>
        <translation>6 lignes de 7 colonnes. La ligne 1 est celle du bas, où un pion tombe d&apos;abord&#xa0;; la colonne 1 est à gauche.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>Drops your token in column %1</source>
        <translation>Lâche ton pion dans la colonne %1</translation>
    </message>
    <message>
        <source>column %1, row %2: machine</source>
        <translation>colonne %1, ligne %2&#xa0;: machine</translation>
    </message>
    <message>
        <source>column %1, row %2: player</source>
        <translation>colonne %1, ligne %2&#xa0;: joueur</translation>
    </message>
    <message>
        <source>column %1, row %2: empty</source>
        <translation>colonne %1, ligne %2&#xa0;: vide</translation>
    </message>
    <message>
        <source>Column %1, full</source>
        <translation>Colonne %1, pleine</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n free</source>
        <translation>
            <numerusform>Colonne %1, %n case libre</numerusform>
            <numerusform>Colonne %1, %n cases libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1 is full: no token can go there</source>
        <translation>La colonne %1 est pleine&#xa0;: aucun pion ne peut y aller</translation>
    </message>
    <message>
        <source>row %1, columns %2 to %3</source>
        <translation>ligne %1, colonnes %2 à %3</translation>
    </message>
    <message>
        <source>column %1, rows %2 to %3</source>
        <translation>colonne %1, lignes %2 à %3</translation>
    </message>
    <message>
        <source>diagonal from column %1, row %2 to column %3, row %4</source>
        <translation>diagonale de la colonne %1, ligne %2, à la colonne %3, ligne %4</translation>
    </message>
    <message>
        <source>Moves taken back.</source>
        <translation>Coups repris.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>You played column %1.</source>
        <translation>Tu as joué la colonne %1.</translation>
    </message>
    <message>
        <source>Machine played column %1.</source>
        <translation>La machine a joué la colonne %1.</translation>
    </message>
    <message>
        <source>Trainer played column %1.</source>
        <translation>Le coach a joué la colonne %1.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À toi de jouer.</translation>
    </message>
    <message>
        <source>Machine&apos;s move.</source>
        <translation>À la machine de jouer.</translation>
    </message>
    <message>
        <source>Machine wins: %1.</source>
        <translation>La machine gagne&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Machine wins.</source>
        <translation>La machine gagne.</translation>
    </message>
    <message>
        <source>You win: %1.</source>
        <translation>Tu gagnes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You win.</source>
        <translation>Tu gagnes.</translation>
    </message>
    <message>
        <source>Trainer wins: %1.</source>
        <translation>Le coach gagne&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Trainer wins.</source>
        <translation>Le coach gagne.</translation>
    </message>
    <message>
        <source>Draw: the board is full.</source>
        <translation>Match nul&#xa0;: la grille est pleine.</translation>
    </message>
    <message>
        <source>The board is full.</source>
        <translation>La grille est pleine.</translation>
    </message>
    <message>
        <source>Hint: column %1.</source>
        <translation>Conseil&#xa0;: colonne %1.</translation>
    </message>
    <message>
        <source>Hint: column %1 (proved).</source>
        <translation>Conseil&#xa0;: colonne %1 (prouvé).</translation>
    </message>
</context>
<context>
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés ou chargés&#xa0;:</translation>
    </message>
    <message>
        <source>Another Tholex x4 (process %1)</source>
        <translation>Un autre Tholex x4 (processus %1)</translation>
    </message>
    <message>
        <source>Another Tholex x4</source>
        <translation>Un autre Tholex x4</translation>
    </message>
    <message>
        <source>%1 is already playing in the folder %2. Close it first: two programs on one folder would save over each other&apos;s learning.</source>
        <translation>%1 joue déjà dans le dossier %2. Ferme-le d&apos;abord&#xa0;: deux programmes sur un même dossier écraseraient chacun l&apos;apprentissage de l&apos;autre.</translation>
    </message>
</context>
<context>
    <name>tholex::HelpWindow</name>
    <message>
        <source>The game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>You play against the machine on a board of seven columns and six rows, each with tokens of your own colour. A token drops to the lowest free cell of its column. The first side to line up four tokens, across, up and down or along a diagonal, wins. A full board without a line is a draw.</source>
        <translation>Tu joues contre la machine sur une grille de sept colonnes et six rangées, chacun avec des pions de sa couleur. Un pion tombe dans la plus basse case libre de sa colonne. Le premier à aligner quatre pions, en ligne, en colonne ou en diagonale, gagne. Une grille pleine sans alignement est un match nul.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>move the column cursor (the lit column button)</source>
        <translation>déplacer le curseur de colonne (le bouton de colonne allumé)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>drop a token in the cursor&apos;s column</source>
        <translation>lâcher un pion dans la colonne du curseur</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 à 7</translation>
    </message>
    <message>
        <source>drop a token in that column at once</source>
        <translation>lâcher aussitôt un pion dans cette colonne</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>a new game (&quot;Reset game&quot;)</source>
        <translation>une nouvelle partie («&#xa0;Recommencer&#xa0;»)</translation>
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
        <translation>reprendre ton dernier pion et la réponse de la machine</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>the skins</source>
        <translation>les apparences</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>about the game</source>
        <translation>à propos du jeu</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>walk the buttons; Space presses the button reached</source>
        <translation>parcourir les boutons&#xa0;; Espace appuie sur le bouton atteint</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>a menu of these commands</source>
        <translation>un menu de ces commandes</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Each level, from %1 to %2, brings its own pictures and its own settings for both sides: how often they improvise, how strictly they keep to their best known moves and which sure moves (finish a line, stop yours) they see. Each also names the experience files the sides learn in.</source>
        <translation>Chaque niveau, de %1 à %2, apporte ses images et ses réglages pour les deux camps&#xa0;: combien ils improvisent, combien ils s&apos;en tiennent à leurs meilleurs coups connus et quels coups sûrs (finir une ligne, arrêter la tienne) ils voient. Chacun nomme aussi les fichiers d&apos;expérience où les camps apprennent.</translation>
    </message>
    <message>
        <source>These two numbers count the entries of each side&apos;s experience: the positions it has met, each with the column played from it. They are brought up to date at every new game.</source>
        <translation>Ces deux nombres comptent les entrées de l&apos;expérience de chaque camp&#xa0;: les positions rencontrées, chacune avec la colonne jouée. Ils sont mis à jour à chaque nouvelle partie.</translation>
    </message>
    <message>
        <source>How the machine learns</source>
        <translation>Comment la machine apprend</translation>
    </message>
    <message>
        <source>Tholex x4 help</source>
        <translation>Aide de Tholex x4</translation>
    </message>
    <message>
        <source>Clear your results against every level? This cannot be undone.</source>
        <translation>Effacer tes résultats contre tous les niveaux&#xa0;? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Effacer les statistiques</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Tes résultats</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gagnées</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>nulles</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdues</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>Rules and keys</source>
        <translation>Règles et touches</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and what the two counts mean</source>
        <translation>Les règles, les touches, les niveaux et le sens des deux compteurs</translation>
    </message>
    <message>
        <source>Your wins, draws and losses against each level</source>
        <translation>Tes victoires, nulles et défaites contre chaque niveau</translation>
    </message>
    <message>
        <source>Clears your results against every level, after a question</source>
        <translation>Efface tes résultats contre tous les niveaux, après une question</translation>
    </message>
    <message>
        <source>Lists your moves of the last game with their exact values</source>
        <translation>Liste tes coups de la dernière partie avec leur valeur exacte</translation>
    </message>
    <message>
        <source>Closes the help</source>
        <translation>Ferme l&apos;aide</translation>
    </message>
    <message>
        <source>The buttons keep their own keys: Alt with the underlined letter.</source>
        <translation>Les boutons gardent leurs propres touches&#xa0;: Alt avec la lettre soulignée.</translation>
    </message>
    <message>
        <source>The window</source>
        <translation>La fenêtre</translation>
    </message>
    <message>
        <source>the column buttons: each drops your token in its column</source>
        <translation>les boutons de colonne&#xa0;: chacun lâche ton pion dans sa colonne</translation>
    </message>
    <message>
        <source>drops the game on the board, without learning from it, and starts a new one</source>
        <translation>abandonne la partie en cours, sans en tirer de leçon, et en commence une nouvelle</translation>
    </message>
    <message>
        <source>the machine plays a token now, even when it is your turn</source>
        <translation>la machine joue un pion tout de suite, même quand c&apos;est à toi de jouer</translation>
    </message>
    <message>
        <source>the trainer plays your token for you</source>
        <translation>le coach joue ton pion à ta place</translation>
    </message>
    <message>
        <source>ticked, the trainer plays your side against the machine, game after game, and both learn; unticking it saves both experience files</source>
        <translation>cochée, le coach joue ton camp contre la machine, partie après partie, et les deux apprennent&#xa0;; la décocher enregistre les deux fichiers d&apos;expérience</translation>
    </message>
    <message>
        <source>ticked, a finished game is replaced by a new one after a short wait; unticking it stops autoplay too</source>
        <translation>cochée, une partie finie est remplacée par une nouvelle après un court délai&#xa0;; la décocher arrête aussi l&apos;autojeu</translation>
    </message>
    <message>
        <source>the games won by the machine, by you and by the trainer since the program started</source>
        <translation>les parties gagnées par la machine, par toi et par le coach depuis le lancement du programme</translation>
    </message>
    <message>
        <source>sets these three scores back to 0</source>
        <translation>remet ces trois scores à 0</translation>
    </message>
    <message>
        <source>the teal box under the scores: whose move it is and how the game ended</source>
        <translation>la case bleu-vert sous les scores&#xa0;: à qui de jouer et comment la partie s&apos;est terminée</translation>
    </message>
    <message>
        <source>the level of play (see below); choosing one starts a new game</source>
        <translation>le niveau de jeu (voir plus bas)&#xa0;; en choisir un commence une nouvelle partie</translation>
    </message>
    <message>
        <source>the settings of both sides; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>les réglages des deux camps&#xa0;; les ouvrir arrête l&apos;autojeu et la relance et commence une nouvelle partie</translation>
    </message>
    <message>
        <source>the pictures of the tokens and the grid; opening them ends autoplay and autoreset and starts a new game</source>
        <translation>les images des pions et de la grille&#xa0;; les ouvrir arrête l&apos;autojeu et la relance et commence une nouvelle partie</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>qui a fait le jeu</translation>
    </message>
    <message>
        <source>saves both experience files and the settings, then ends the program; closing the window does the same</source>
        <translation>enregistre les deux fichiers d&apos;expérience et les réglages, puis quitte le programme&#xa0;; fermer la fenêtre fait de même</translation>
    </message>
    <message>
        <source>After a won game, each side that is set to learn goes through the moves of both players. The winner&apos;s moves are counted as won and grow stronger; the loser&apos;s grow weaker and are dropped when they keep losing. A draw teaches nothing. In autoplay the trainer plays your side, so both learn without you.</source>
        <translation>Après une partie gagnée, chaque camp réglé pour apprendre repasse les coups des deux joueurs. Les coups du gagnant comptent comme gagnés et se renforcent&#xa0;; ceux du perdant s&apos;affaiblissent et sont abandonnés s&apos;ils continuent de perdre. Un match nul n&apos;apprend rien. En autojeu, le coach joue ton camp&#xa0;: les deux apprennent sans toi.</translation>
    </message>
    <message>
        <source>What is saved, and when</source>
        <translation>Ce qui est enregistré, et quand</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonnées</translation>
    </message>
    <message>
        <source>Click on the board</source>
        <translation>Clic sur le plateau</translation>
    </message>
    <message>
        <source>drop a token in the column clicked</source>
        <translation>lâcher un pion dans la colonne cliquée</translation>
    </message>
    <message>
        <source>What the sides learn stays in memory: the end of a game writes no experience file. Both experience files are written when you quit or close the window, whenever autoplay is switched off, and by the experience buttons of the settings. The level, the options and the pictures are written when you quit or close the window. Your results below are written after each game you finish against the machine, and after each one you leave for a new game before its end: it counts as abandoned.</source>
        <translation>Ce que les camps apprennent reste en mémoire&#xa0;: la fin d&apos;une partie n&apos;écrit aucun fichier d&apos;expérience. Les deux fichiers d&apos;expérience sont écrits quand tu quittes ou fermes la fenêtre, chaque fois que l&apos;autojeu s&apos;arrête, et par les boutons d&apos;expérience des réglages. Le niveau, les options et les images sont écrits quand tu quittes ou fermes la fenêtre. Tes résultats ci-dessous sont écrits après chaque partie que tu finis contre la machine, et après chaque partie que tu quittes pour une nouvelle avant sa fin&#xa0;: elle compte comme abandonnée.</translation>
    </message>
    <message>
        <source>hint: a marker shows a best column where one is proved, else the column the trainer would play</source>
        <translation>conseil&#xa0;: une marque montre une meilleure colonne là où l&apos;une est prouvée, sinon la colonne que jouerait le coach</translation>
    </message>
</context>
<context>
    <name>tholex::MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Reset game</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;machine plays</source>
        <translation>&amp;Machine joue</translation>
    </message>
    <message>
        <source>su&amp;ggestion</source>
        <translation>su&amp;ggestion</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>Réglage&amp;s</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Apparences</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Reset sc&amp;ores </source>
        <translation>Sc&amp;ores à zéro</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>autojeu</translation>
    </message>
    <message>
        <source>autoreset game</source>
        <translation>relance</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>trainer</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>machine level</source>
        <translation>pos. machine</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>pos. coach</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Impossible de charger ou d&apos;afficher l&apos;image</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Colonne 1</translation>
    </message>
    <message>
        <source>Drops your token in column 1</source>
        <translation>Lâche ton pion dans la colonne 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Colonne 2</translation>
    </message>
    <message>
        <source>Drops your token in column 2</source>
        <translation>Lâche ton pion dans la colonne 2</translation>
    </message>
    <message>
        <source>Column 3</source>
        <translation>Colonne 3</translation>
    </message>
    <message>
        <source>Drops your token in column 3</source>
        <translation>Lâche ton pion dans la colonne 3</translation>
    </message>
    <message>
        <source>Column 4</source>
        <translation>Colonne 4</translation>
    </message>
    <message>
        <source>Drops your token in column 4</source>
        <translation>Lâche ton pion dans la colonne 4</translation>
    </message>
    <message>
        <source>Column 5</source>
        <translation>Colonne 5</translation>
    </message>
    <message>
        <source>Drops your token in column 5</source>
        <translation>Lâche ton pion dans la colonne 5</translation>
    </message>
    <message>
        <source>Column 6</source>
        <translation>Colonne 6</translation>
    </message>
    <message>
        <source>Drops your token in column 6</source>
        <translation>Lâche ton pion dans la colonne 6</translation>
    </message>
    <message>
        <source>Column 7</source>
        <translation>Colonne 7</translation>
    </message>
    <message>
        <source>Drops your token in column 7</source>
        <translation>Lâche ton pion dans la colonne 7</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Saves the experience and the settings, then ends the game</source>
        <translation>Enregistre l&apos;expérience et les réglages, puis quitte le jeu</translation>
    </message>
    <message>
        <source>Reset game</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Commence une nouvelle partie</translation>
    </message>
    <message>
        <source>Machine plays</source>
        <translation>Machine joue</translation>
    </message>
    <message>
        <source>The machine plays the next token</source>
        <translation>La machine joue le prochain pion</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>The trainer plays the next token for you</source>
        <translation>Le coach joue le prochain pion à ta place</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Opens the settings of both sides</source>
        <translation>Ouvre les réglages des deux camps</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures, with the high-contrast look</source>
        <translation>Ouvre le choix des images, avec l&apos;aspect à fort contraste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Montre qui a fait le jeu</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Scores à zéro</translation>
    </message>
    <message>
        <source>Sets the three scores back to zero</source>
        <translation>Remet les trois scores à zéro</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autojeu</translation>
    </message>
    <message>
        <source>The trainer plays the machine, game after game</source>
        <translation>Le coach joue contre la machine, partie après partie</translation>
    </message>
    <message>
        <source>Autoreset game</source>
        <translation>Relance</translation>
    </message>
    <message>
        <source>A finished game is replaced by a new one</source>
        <translation>Une partie finie est remplacée par une nouvelle</translation>
    </message>
    <message>
        <source>The level of play, with its pictures and its settings</source>
        <translation>Le niveau de jeu, avec ses images et ses réglages</translation>
    </message>
    <message>
        <source>Level of play</source>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>Machine score</source>
        <translation>Score de la machine</translation>
    </message>
    <message>
        <source>Games the machine has won</source>
        <translation>Parties gagnées par la machine</translation>
    </message>
    <message>
        <source>Player score</source>
        <translation>Score du joueur</translation>
    </message>
    <message>
        <source>Games you have won</source>
        <translation>Parties que tu as gagnées</translation>
    </message>
    <message>
        <source>Trainer score</source>
        <translation>Score du coach</translation>
    </message>
    <message>
        <source>Games the trainer has won</source>
        <translation>Parties gagnées par le coach</translation>
    </message>
    <message>
        <source>Machine experience</source>
        <translation>Expérience de la machine</translation>
    </message>
    <message>
        <source>Positions the machine has learnt</source>
        <translation>Positions apprises par la machine</translation>
    </message>
    <message>
        <source>Trainer experience</source>
        <translation>Expérience du coach</translation>
    </message>
    <message>
        <source>Positions the trainer has learnt</source>
        <translation>Positions apprises par le coach</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Whose move it is and how the last game ended</source>
        <translation>À qui de jouer et comment la dernière partie s&apos;est terminée</translation>
    </message>
    <message>
        <source>Label of the machine score</source>
        <translation>Libellé du score de la machine</translation>
    </message>
    <message>
        <source>Label of your score</source>
        <translation>Libellé de ton score</translation>
    </message>
    <message>
        <source>Label of the trainer score</source>
        <translation>Libellé du score du coach</translation>
    </message>
    <message>
        <source>Label of the machine experience</source>
        <translation>Libellé de l&apos;expérience de la machine</translation>
    </message>
    <message>
        <source>Label of the trainer experience</source>
        <translation>Libellé de l&apos;expérience du coach</translation>
    </message>
    <message>
        <source>Last move, column 1</source>
        <translation>Dernier coup, colonne 1</translation>
    </message>
    <message>
        <source>Marks column 1 as the column of the last token</source>
        <translation>Marque la colonne 1 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Last move, column 2</source>
        <translation>Dernier coup, colonne 2</translation>
    </message>
    <message>
        <source>Marks column 2 as the column of the last token</source>
        <translation>Marque la colonne 2 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Last move, column 3</source>
        <translation>Dernier coup, colonne 3</translation>
    </message>
    <message>
        <source>Marks column 3 as the column of the last token</source>
        <translation>Marque la colonne 3 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Last move, column 4</source>
        <translation>Dernier coup, colonne 4</translation>
    </message>
    <message>
        <source>Marks column 4 as the column of the last token</source>
        <translation>Marque la colonne 4 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Last move, column 5</source>
        <translation>Dernier coup, colonne 5</translation>
    </message>
    <message>
        <source>Marks column 5 as the column of the last token</source>
        <translation>Marque la colonne 5 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Last move, column 6</source>
        <translation>Dernier coup, colonne 6</translation>
    </message>
    <message>
        <source>Marks column 6 as the column of the last token</source>
        <translation>Marque la colonne 6 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Last move, column 7</source>
        <translation>Dernier coup, colonne 7</translation>
    </message>
    <message>
        <source>Marks column 7 as the column of the last token</source>
        <translation>Marque la colonne 7 comme celle du dernier pion</translation>
    </message>
    <message>
        <source>Drop a token in the lit column</source>
        <translation>Lâcher un pion dans la colonne allumée</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reprendre le coup</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Revoir la partie</translation>
    </message>
</context>
<context>
    <name>tholex::ProgressWindow</name>
    <message>
        <source>loading experience</source>
        <translation>chargement de l&apos;expérience</translation>
    </message>
    <message>
        <source>saving experience</source>
        <translation>enregistrement de l&apos;expérience</translation>
    </message>
    <message>
        <source>What the game is doing</source>
        <translation>Ce que fait le jeu</translation>
    </message>
    <message>
        <source>Experience progress</source>
        <translation>Avancement de l&apos;expérience</translation>
    </message>
    <message>
        <source>How much of the experience file is loaded or saved</source>
        <translation>Part du fichier d&apos;expérience chargée ou enregistrée</translation>
    </message>
</context>
<context>
    <name>tholex::ReviewWindow</name>
    <message>
        <source>drawn</source>
        <translation>nulle</translation>
    </message>
    <message>
        <source>not proved</source>
        <translation>non prouvé</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>Proving move %v of %m</source>
        <translation>Preuve du coup %v sur %m</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Values are yours, counted in moves of both sides up to the winning one; columns are numbered 1 to 7 from the left.</source>
        <translation>Les valeurs sont les tiennes, comptées en coups des deux camps jusqu&apos;au coup gagnant&#xa0;; les colonnes sont numérotées de 1 à 7 depuis la gauche.</translation>
    </message>
    <message>
        <source>Proving your moves...</source>
        <translation>Preuve de tes coups…</translation>
    </message>
    <message>
        <source>No move let a proved win or draw go.</source>
        <translation>Aucun coup n’a laissé échapper une victoire ou une nulle prouvée.</translation>
    </message>
    <message numerus="yes">
        <source>won in %n</source>
        <translation>
            <numerusform>gagné en %n coup</numerusform>
            <numerusform>gagné en %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost in %n</source>
        <translation>
            <numerusform>perdu en %n coup</numerusform>
            <numerusform>perdu en %n coups</numerusform>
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
            <numerusform>colonne %1</numerusform>
            <numerusform>colonne %1</numerusform>
        </translation>
    </message>
    <message>
        <source>win let go</source>
        <translation>victoire laissée</translation>
    </message>
    <message>
        <source>draw let go</source>
        <translation>nulle laissée</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the win go; %2 kept it.</source>
        <translation>Le coup %1 a décidé la partie&#xa0;: il a laissé échapper la victoire&#xa0;; la %2 la gardait.</translation>
    </message>
    <message>
        <source>Move %1 decided the game: it let the draw go; %2 kept it.</source>
        <translation>Le coup %1 a décidé la partie&#xa0;: il a laissé échapper la nulle&#xa0;; la %2 la gardait.</translation>
    </message>
    <message>
        <source>Move %1 let the win go: %2 kept it.</source>
        <translation>Le coup %1 a laissé échapper la victoire&#xa0;: la %2 la gardait.</translation>
    </message>
    <message>
        <source>Move %1 let the draw go: %2 kept it.</source>
        <translation>Le coup %1 a laissé échapper la nulle&#xa0;: la %2 la gardait.</translation>
    </message>
    <message>
        <source>No proved move let a win or draw go.</source>
        <translation>Aucun coup prouvé n’a laissé échapper une victoire ou une nulle.</translation>
    </message>
    <message numerus="yes">
        <source>%n of your moves could not be proved.</source>
        <translation>
            <numerusform>%n de tes coups n’a pas pu être prouvé.</numerusform>
            <numerusform>%n de tes coups n’ont pas pu être prouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Jugement</translation>
    </message>
    <message>
        <source>Kept by</source>
        <translation>Gardée par</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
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
        <translation>le joueur commence...</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>randomize</source>
        <translation>au hasard</translation>
    </message>
    <message>
        <source>after each victory</source>
        <translation>après chaque victoire</translation>
    </message>
    <message>
        <source>after each defeat</source>
        <translation>après chaque défaite</translation>
    </message>
    <message>
        <source>Temporisation</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>skins</source>
        <translation>apparences</translation>
    </message>
    <message>
        <source>load preset</source>
        <translation>charger les réglages</translation>
    </message>
    <message>
        <source>save preset</source>
        <translation>enregistrer les réglages</translation>
    </message>
    <message>
        <source>save preset as</source>
        <translation>enregistrer sous...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>coach</source>
        <translation>coach</translation>
    </message>
    <message>
        <source>drop plays that don&apos;t match</source>
        <translation>écarter les coups qui gagnent moins de</translation>
    </message>
    <message>
        <source>% victorious</source>
        <translation>% des parties</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>au moins</translation>
    </message>
    <message numerus="yes">
        <source>retries</source>
        <translation>
            <numerusform>essai</numerusform>
            <numerusform>essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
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
        <translation>innovation</translation>
    </message>
    <message>
        <source>finish lines by determinism</source>
        <translation>toujours finir ses lignes</translation>
    </message>
    <message>
        <source>stop enemy lines by determinism</source>
        <translation>toujours bloquer les lignes de l&apos;adversaire</translation>
    </message>
    <message>
        <source>deny loosing plays by determinism</source>
        <translation>refuser les coups perdants</translation>
    </message>
    <message>
        <source>Auxiliary intelligence</source>
        <translation>intelligence auxiliaire</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>apprendre</translation>
    </message>
    <message>
        <source>experience :</source>
        <translation>expérience&#xa0;:</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>enregistrer sous</translation>
    </message>
    <message>
        <source>load</source>
        <translation>charger</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Reglages</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>ecraser la base du même nom ?</source>
        <translation>écraser la base du même nom&#xa0;?</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>anticipation</translation>
    </message>
    <message>
        <source>Player starts</source>
        <translation>Le joueur commence</translation>
    </message>
    <message>
        <source>Who plays the first token of a game</source>
        <translation>Qui joue le premier pion d&apos;une partie</translation>
    </message>
    <message>
        <source>You always start</source>
        <translation>Tu commences toujours</translation>
    </message>
    <message>
        <source>The machine always starts</source>
        <translation>La machine commence toujours</translation>
    </message>
    <message>
        <source>Chance decides who starts</source>
        <translation>Le hasard décide qui commence</translation>
    </message>
    <message>
        <source>The winner of the last game starts</source>
        <translation>Le gagnant de la dernière partie commence</translation>
    </message>
    <message>
        <source>The loser of the last game starts</source>
        <translation>Le perdant de la dernière partie commence</translation>
    </message>
    <message>
        <source>Milliseconds between two moves in autoplay</source>
        <translation>Millisecondes entre deux coups en autojeu</translation>
    </message>
    <message>
        <source>From quick to slow moves in autoplay</source>
        <translation>Des coups rapides aux coups lents en autojeu</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Apparences</translation>
    </message>
    <message>
        <source>Opens the choice of the pictures</source>
        <translation>Ouvre le choix des images</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Charger un préréglage</translation>
    </message>
    <message>
        <source>Reads the settings of both sides from a preset file</source>
        <translation>Lit les réglages des deux camps d&apos;un fichier de préréglages</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to the preset file in use</source>
        <translation>Écrit les réglages des deux camps dans le fichier de préréglages en usage</translation>
    </message>
    <message>
        <source>Save preset as</source>
        <translation>Enregistrer le préréglage sous</translation>
    </message>
    <message>
        <source>Writes the settings of both sides to a preset file of your choice</source>
        <translation>Écrit les réglages des deux camps dans un fichier de préréglages de ton choix</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Fichier de préréglages</translation>
    </message>
    <message>
        <source>The preset file in use</source>
        <translation>Le fichier de préréglages en usage</translation>
    </message>
    <message>
        <source>Machine drop plays that don&apos;t match</source>
        <translation>Machine, abandon des coups perdants</translation>
    </message>
    <message>
        <source>Machine: Share of won games below which a remembered play is dropped</source>
        <translation>Machine&#xa0;: Part de parties gagnées sous laquelle un coup retenu est abandonné</translation>
    </message>
    <message>
        <source>Trainer drop plays that don&apos;t match</source>
        <translation>Coach, abandon des coups perdants</translation>
    </message>
    <message>
        <source>Trainer: Share of won games below which a remembered play is dropped</source>
        <translation>Coach&#xa0;: Part de parties gagnées sous laquelle un coup retenu est abandonné</translation>
    </message>
    <message>
        <source>Machine victorious percentage</source>
        <translation>Machine, pourcentage de victoires</translation>
    </message>
    <message>
        <source>Trainer victorious percentage</source>
        <translation>Coach, pourcentage de victoires</translation>
    </message>
    <message>
        <source>Machine retries</source>
        <translation>Machine, essais</translation>
    </message>
    <message>
        <source>Machine: Games a remembered play is tried at least</source>
        <translation>Machine&#xa0;: Parties où un coup retenu est essayé au moins</translation>
    </message>
    <message>
        <source>Trainer retries</source>
        <translation>Coach, essais</translation>
    </message>
    <message>
        <source>Trainer: Games a remembered play is tried at least</source>
        <translation>Coach&#xa0;: Parties où un coup retenu est essayé au moins</translation>
    </message>
    <message>
        <source>Machine retries value</source>
        <translation>Machine, valeur des essais</translation>
    </message>
    <message>
        <source>Trainer retries value</source>
        <translation>Coach, valeur des essais</translation>
    </message>
    <message>
        <source>Machine force</source>
        <translation>Machine, force</translation>
    </message>
    <message>
        <source>Machine: How far ahead the side looks</source>
        <translation>Machine&#xa0;: Jusqu&apos;où le camp regarde en avant</translation>
    </message>
    <message>
        <source>Trainer force</source>
        <translation>Coach, force</translation>
    </message>
    <message>
        <source>Trainer: How far ahead the side looks</source>
        <translation>Coach&#xa0;: Jusqu&apos;où le camp regarde en avant</translation>
    </message>
    <message>
        <source>Machine force value</source>
        <translation>Machine, valeur de la force</translation>
    </message>
    <message>
        <source>Trainer force value</source>
        <translation>Coach, valeur de la force</translation>
    </message>
    <message>
        <source>Machine inovation</source>
        <translation>Machine, innovation</translation>
    </message>
    <message>
        <source>Machine: How often the side tries a new play</source>
        <translation>Machine&#xa0;: Combien de fois le camp essaie un nouveau coup</translation>
    </message>
    <message>
        <source>Trainer inovation</source>
        <translation>Coach, innovation</translation>
    </message>
    <message>
        <source>Trainer: How often the side tries a new play</source>
        <translation>Coach&#xa0;: Combien de fois le camp essaie un nouveau coup</translation>
    </message>
    <message>
        <source>Machine inovation value</source>
        <translation>Machine, valeur de l&apos;innovation</translation>
    </message>
    <message>
        <source>Trainer inovation value</source>
        <translation>Coach, valeur de l&apos;innovation</translation>
    </message>
    <message>
        <source>Machine finish lines</source>
        <translation>Machine, finir les lignes</translation>
    </message>
    <message>
        <source>Machine: Completes its own line of four when it can</source>
        <translation>Machine&#xa0;: Complète sa propre ligne de quatre quand il le peut</translation>
    </message>
    <message>
        <source>Trainer finish lines</source>
        <translation>Coach, finir les lignes</translation>
    </message>
    <message>
        <source>Trainer: Completes its own line of four when it can</source>
        <translation>Coach&#xa0;: Complète sa propre ligne de quatre quand il le peut</translation>
    </message>
    <message>
        <source>Machine stop enemy lines</source>
        <translation>Machine, arrêter les lignes adverses</translation>
    </message>
    <message>
        <source>Machine: Blocks the other side&apos;s line of four</source>
        <translation>Machine&#xa0;: Bloque la ligne de quatre de l&apos;autre camp</translation>
    </message>
    <message>
        <source>Trainer stop enemy lines</source>
        <translation>Coach, arrêter les lignes adverses</translation>
    </message>
    <message>
        <source>Trainer: Blocks the other side&apos;s line of four</source>
        <translation>Coach&#xa0;: Bloque la ligne de quatre de l&apos;autre camp</translation>
    </message>
    <message>
        <source>Machine deny losing plays</source>
        <translation>Machine, refuser les coups perdants</translation>
    </message>
    <message>
        <source>Machine: Avoids a play that lets the other side win</source>
        <translation>Machine&#xa0;: Évite un coup qui fait gagner l&apos;autre camp</translation>
    </message>
    <message>
        <source>Trainer deny losing plays</source>
        <translation>Coach, refuser les coups perdants</translation>
    </message>
    <message>
        <source>Trainer: Avoids a play that lets the other side win</source>
        <translation>Coach&#xa0;: Évite un coup qui fait gagner l&apos;autre camp</translation>
    </message>
    <message>
        <source>Machine auxiliary intelligence</source>
        <translation>Machine, intelligence auxiliaire</translation>
    </message>
    <message>
        <source>Machine: Uses the auxiliary intelligence</source>
        <translation>Machine&#xa0;: Utilise l&apos;intelligence auxiliaire</translation>
    </message>
    <message>
        <source>Trainer auxiliary intelligence</source>
        <translation>Coach, intelligence auxiliaire</translation>
    </message>
    <message>
        <source>Trainer: Uses the auxiliary intelligence</source>
        <translation>Coach&#xa0;: Utilise l&apos;intelligence auxiliaire</translation>
    </message>
    <message>
        <source>Machine learn</source>
        <translation>Machine, apprendre</translation>
    </message>
    <message>
        <source>Machine: Learns from its games</source>
        <translation>Machine&#xa0;: Apprend de ses parties</translation>
    </message>
    <message>
        <source>Trainer learn</source>
        <translation>Coach, apprendre</translation>
    </message>
    <message>
        <source>Trainer: Learns from its games</source>
        <translation>Coach&#xa0;: Apprend de ses parties</translation>
    </message>
    <message>
        <source>Machine experience file</source>
        <translation>Machine, fichier d&apos;expérience</translation>
    </message>
    <message>
        <source>Machine: The experience file of the side</source>
        <translation>Machine&#xa0;: Le fichier d&apos;expérience du camp</translation>
    </message>
    <message>
        <source>Trainer experience file</source>
        <translation>Coach, fichier d&apos;expérience</translation>
    </message>
    <message>
        <source>Trainer: The experience file of the side</source>
        <translation>Coach&#xa0;: Le fichier d&apos;expérience du camp</translation>
    </message>
    <message>
        <source>Machine new experience</source>
        <translation>Machine, nouvelle expérience</translation>
    </message>
    <message>
        <source>Machine: Starts the side with an empty experience</source>
        <translation>Machine&#xa0;: Reprend le camp avec une expérience vide</translation>
    </message>
    <message>
        <source>Trainer new experience</source>
        <translation>Coach, nouvelle expérience</translation>
    </message>
    <message>
        <source>Trainer: Starts the side with an empty experience</source>
        <translation>Coach&#xa0;: Reprend le camp avec une expérience vide</translation>
    </message>
    <message>
        <source>Machine save experience</source>
        <translation>Machine, enregistrer l&apos;expérience</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to its file</source>
        <translation>Machine&#xa0;: Écrit l&apos;expérience du camp dans son fichier</translation>
    </message>
    <message>
        <source>Trainer save experience</source>
        <translation>Coach, enregistrer l&apos;expérience</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to its file</source>
        <translation>Coach&#xa0;: Écrit l&apos;expérience du camp dans son fichier</translation>
    </message>
    <message>
        <source>Machine save experience as</source>
        <translation>Machine, enregistrer l&apos;expérience sous</translation>
    </message>
    <message>
        <source>Machine: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Machine&#xa0;: Écrit l&apos;expérience du camp dans un fichier de ton choix</translation>
    </message>
    <message>
        <source>Trainer save experience as</source>
        <translation>Coach, enregistrer l&apos;expérience sous</translation>
    </message>
    <message>
        <source>Trainer: Writes the side&apos;s experience to a file of your choice</source>
        <translation>Coach&#xa0;: Écrit l&apos;expérience du camp dans un fichier de ton choix</translation>
    </message>
    <message>
        <source>Machine load experience</source>
        <translation>Machine, charger l&apos;expérience</translation>
    </message>
    <message>
        <source>Machine: Reads the side&apos;s experience from a file</source>
        <translation>Machine&#xa0;: Lit l&apos;expérience du camp d&apos;un fichier</translation>
    </message>
    <message>
        <source>Trainer load experience</source>
        <translation>Coach, charger l&apos;expérience</translation>
    </message>
    <message>
        <source>Trainer: Reads the side&apos;s experience from a file</source>
        <translation>Coach&#xa0;: Lit l&apos;expérience du camp d&apos;un fichier</translation>
    </message>
    <message>
        <source>Machine look-ahead</source>
        <translation>Machine, anticipation</translation>
    </message>
    <message>
        <source>Machine: how many moves ahead the side searches</source>
        <translation>Machine&#xa0;: Combien de coups d&apos;avance le camp cherche</translation>
    </message>
    <message>
        <source>Machine look-ahead value</source>
        <translation>Machine, valeur de l&apos;anticipation</translation>
    </message>
    <message>
        <source>Trainer look-ahead</source>
        <translation>Coach, anticipation</translation>
    </message>
    <message>
        <source>Trainer: how many moves ahead the side searches</source>
        <translation>Coach&#xa0;: Combien de coups d&apos;avance le camp cherche</translation>
    </message>
    <message>
        <source>Trainer look-ahead value</source>
        <translation>Coach, valeur de l&apos;anticipation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the settings without keeping the changes</source>
        <translation>Ferme les réglages sans garder les changements</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps the settings and closes the window</source>
        <translation>Garde les réglages et ferme la fenêtre</translation>
    </message>
</context>
<context>
    <name>tholex::SkinsDialog</name>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Impossible de charger ou d&apos;afficher l&apos;image</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>machine</translation>
    </message>
    <message>
        <source>player</source>
        <translation>joueur</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>éclair</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Apparences</translation>
    </message>
    <message>
        <source>Machine token picture</source>
        <translation>Image du pion de la machine</translation>
    </message>
    <message>
        <source>Chooses the picture of the machine&apos;s token</source>
        <translation>Choisit l&apos;image du pion de la machine</translation>
    </message>
    <message>
        <source>Player token picture</source>
        <translation>Image du pion du joueur</translation>
    </message>
    <message>
        <source>Chooses the picture of your token</source>
        <translation>Choisit l&apos;image de ton pion</translation>
    </message>
    <message>
        <source>Flash picture</source>
        <translation>Image du clignotement</translation>
    </message>
    <message>
        <source>Chooses the picture drawn over a winning line</source>
        <translation>Choisit l&apos;image dessinée sur une ligne gagnante</translation>
    </message>
    <message>
        <source>Grid picture</source>
        <translation>Image de la grille</translation>
    </message>
    <message>
        <source>Chooses the picture of the grid</source>
        <translation>Choisit l&apos;image de la grille</translation>
    </message>
    <message>
        <source>high contrast</source>
        <translation>fort contraste</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Fort contraste</translation>
    </message>
    <message>
        <source>Tokens that differ by shape as well as colour, kept at every level</source>
        <translation>Des pions qui diffèrent par la forme autant que par la couleur, gardés à chaque niveau</translation>
    </message>
    <message>
        <source>Starts a new game with these pictures and closes the window</source>
        <translation>Commence une nouvelle partie avec ces images et ferme la fenêtre</translation>
    </message>
</context>
<context>
    <name>tholex::UserPrompts</name>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>no preview</source>
        <translation>pas d’aperçu</translation>
    </message>
</context>
</TS>
