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
        <translation>à moi de jouer</translation>
    </message>
    <message>
        <source>j&apos;ai gagné</source>
        <translation>j&apos;ai gagné</translation>
    </message>
    <message>
        <source>tu as gagné!</source>
        <translation>tu as gagné !</translation>
    </message>
    <message>
        <source>il a gagné</source>
        <translation>il a gagné</translation>
    </message>
    <message>
        <source>Tu as gagné!</source>
        <translation>Tu as gagné !</translation>
    </message>
    <message>
        <source>J&apos;ai gagné!</source>
        <translation>J&apos;ai gagné !</translation>
    </message>
    <message>
        <source>nous sommes à égalité</source>
        <translation>nous sommes à égalité</translation>
    </message>
    <message>
        <source>mous sommes à égalitéeu!</source>
        <translation>nous sommes à égalité !</translation>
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
    <name>tholex::FileReports</name>
    <message>
        <source>These files could not be saved or loaded:</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés ou chargés :</translation>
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
        <translation>%1 joue déjà dans le dossier %2. Fermez-le d&apos;abord : deux programmes sur un même dossier écraseraient chacun l&apos;apprentissage de l&apos;autre.</translation>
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
        <translation>&amp;Réglages</translation>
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
        <translation>autorelance</translation>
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
        <translation>vécu machine</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>vécu coach</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Impossible de charger ou d&apos;afficher l&apos;image</translation>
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
    <message>
        <source>retries</source>
        <translation>essais</translation>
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
        <translation>expérience :</translation>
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
        <translation>écraser la base du même nom ?</translation>
    </message>
    <message>
        <source>look ahead</source>
        <translation>anticipation</translation>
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
