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
        <translation>You have won!</translation>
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
        <translation>Auto new game</translation>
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
        <translation>Machine level</translation>
    </message>
    <message>
        <source>trainer level</source>
        <translation>Trainer level</translation>
    </message>
    <message>
        <source>Tholex x4</source>
        <translation>Tholex x4</translation>
    </message>
    <message>
        <source>Ne peut charger ni afficher le bitmap</source>
        <translation>Cannot load or show the bitmap</translation>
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
    <message>
        <source>retries</source>
        <translation>tries</translation>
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
