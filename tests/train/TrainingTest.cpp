#include "GameTestPeer.h"
#include "Training.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

#include "Commands.h"
#include "TrainTestSupport.h"
#include "game/Board.h"
#include "game/TableView.h"

namespace tholex::train {
namespace {

using testing::DefaultParameters;
using testing::LoadedCount;
using testing::PlayFolder;
using testing::ReadFile;
using testing::WriteAllLevelPresets;
using testing::WriteFile;
using testing::WriteLevelPreset;

// A table started in the current folder, in autoplay.
std::unique_ptr<Game> StartAutoplay(std::uint32_t seed, TableView* view) {
    auto game = std::make_unique<Game>(view);
    game->Start(seed);
    game->SetChecked(CheckBox::Autoformation, true);
    return game;
}

TEST(TrainingTest, CountsEveryGameAsTheTableScoresIt) {
    PlayFolder folder;
    NullTableView view;
    auto game = StartAutoplay(11, &view);
    const TrainingResult result = RunTraining(*game, 300, 50, nullptr, {});

    EXPECT_EQ(result.tally.Played(), 300);
    EXPECT_FALSE(result.interrupted);
    EXPECT_EQ(result.tally.stuck, 0);
    // The table counts each win once, when the winning token drops.
    EXPECT_EQ(result.tally.machineWins, game->Match().State().MachineScore);
    EXPECT_EQ(result.tally.personSideWins, game->Match().State().TrainerScore);
    EXPECT_EQ(game->Match().State().PersonScore, 0);
    EXPECT_GT(ExperienceCount(game->Match().State().MachineSide), 0);
    EXPECT_GT(ExperienceCount(game->Match().State().TrainerSide), 0);
    // The last game is left on the table, finished.
    EXPECT_TRUE(GameOver(*game));

    ASSERT_EQ(result.curve.size(), 6u);
    std::int64_t wins = 0;
    for (std::size_t i = 0; i < result.curve.size(); ++i) {
        const CurvePoint& p = result.curve[i];
        EXPECT_EQ(p.blockGames, 50);
        EXPECT_EQ(p.gamesPlayed, static_cast<std::int64_t>(i + 1) * 50);
        EXPECT_EQ(p.machineWins + p.trainerWins + p.draws, 50);
        wins += p.machineWins;
    }
    EXPECT_EQ(wins, result.tally.machineWins);
    EXPECT_EQ(result.curve.back().machineExperience,
              ExperienceCount(game->Match().State().MachineSide));
}

TEST(TrainingTest, ALastShortBlockIsKept) {
    PlayFolder folder;
    NullTableView view;
    auto game = StartAutoplay(3, &view);
    const TrainingResult result = RunTraining(*game, 25, 10, nullptr, {});
    ASSERT_EQ(result.curve.size(), 3u);
    EXPECT_EQ(result.curve.back().blockGames, 5);
    EXPECT_EQ(result.curve.back().gamesPlayed, 25);
}

TEST(TrainingTest, BothSidesRecordTheOthersMovesAsInAutoplay) {
    PlayFolder folder;
    NullTableView view;
    auto game = StartAutoplay(5, &view);
    PlayAutoplayGame(*game);
    ASSERT_TRUE(GameOver(*game));
    // Each side's opponent history holds the other's moves: the timers run.
    const LearningPlayer& machine = game->Match().State().MachineSide;
    const LearningPlayer& trainer = game->Match().State().TrainerSide;
    EXPECT_GT(machine.opponent_move_count, 0);
    EXPECT_EQ(machine.opponent_move_count, trainer.own_move_count);
    EXPECT_EQ(trainer.opponent_move_count, machine.own_move_count);
}

TEST(TrainingTest, StopsAfterTheGameUnderWayWhenAsked) {
    PlayFolder folder;
    NullTableView view;
    auto game = StartAutoplay(8, &view);
    volatile std::sig_atomic_t stop = 0;
    const TrainingResult result =
        RunTraining(*game, 1000, 10, &stop, [&](const Tally& t, const Game&) {
            if (t.Played() == 37) stop = 1;  // as the signal handler would, mid-run
        });
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.tally.Played(), 37);
    EXPECT_TRUE(GameOver(*game)) << "the game under way was finished, not abandoned";
    EXPECT_EQ(result.curve.back().gamesPlayed, 37);
}

TEST(TrainingTest, AStuckTableEndsTheGameInsteadOfHanging) {
    PlayFolder folder;
    NullTableView view;
    // Autoplay off: the timers are stopped, so their ticks do nothing.
    Game game(&view);
    game.Start(2);
    ASSERT_FALSE(GameOver(game));
    EXPECT_EQ(PlayAutoplayGame(game), GameEnd::Stuck);

    const TrainingResult result = RunTraining(game, 5, 1, nullptr, {});
    EXPECT_EQ(result.tally.Played(), 5);
    EXPECT_EQ(result.tally.stuck, 5);
    EXPECT_EQ(result.tally.draws, 5);
}

TEST(TrainingTest, SameFolderAndSeedRepeatTheSameGames) {
    auto run = [](std::uint32_t seed) {
        PlayFolder folder;
        WriteAllLevelPresets();
        NullTableView view;
        auto game = StartAutoplay(seed, &view);
        const TrainingResult result = RunTraining(*game, 200, 20, nullptr, {});
        game->Quit();
        return std::make_pair(result.tally.machineWins, ReadFile("new.npm") + ReadFile("new.npc"));
    };
    const auto first = run(77);
    const auto second = run(77);
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second) << "experience files differ";
    EXPECT_FALSE(run(78).second == first.second) << "another seed plays other games";
}

TEST(EvaluationTest, PlaysHalfTheGamesEachWayWithLearningOffAndWritesNothing) {
    PlayFolder folder;
    WriteAllLevelPresets();
    // A machine that knows something, to see that its experience is used
    // but not changed.
    {
        NullTableView view;
        auto game = StartAutoplay(4, &view);
        RunTraining(*game, 50, 50, nullptr, {});
        game->Quit();
    }
    std::set<std::pair<std::string, std::string>> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file()) before.emplace(entry.path().string(), ReadFile(entry.path()));
    const std::int32_t known = LoadedCount("new.npm");

    EvaluationSetup setup;
    setup.level = 0;
    setup.games = 41;
    setup.opponent = {OpponentKind::Greedy, 0};
    setup.seed = 9;
    setup.opponentSeed = 9;
    const EvaluationResult r = EvaluateLevel(setup, nullptr);
    EXPECT_EQ(r.tally.Played(), 41);
    EXPECT_EQ(r.machineStarted, 21);
    EXPECT_EQ(r.tally.stuck, 0);
    EXPECT_EQ(r.machineExperience, known);
    EXPECT_EQ(r.levelIndex, 0);

    std::set<std::pair<std::string, std::string>> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file()) after.emplace(entry.path().string(), ReadFile(entry.path()));
    EXPECT_TRUE(before == after) << "an evaluation writes no file";

    // The same seeds give the same games.
    const EvaluationResult again = EvaluateLevel(setup, nullptr);
    EXPECT_EQ(again.tally.machineWins, r.tally.machineWins);
    EXPECT_EQ(again.tally.draws, r.tally.draws);
}

TEST(EvaluationTest, TheOpponentPlaysThePersonsTokensAndTheMachineAnswers) {
    PlayFolder folder;
    NullTableView view;
    Game game(&view);
    game.Start(1);
    GameTestPeer::Side(game, SideId::Machine).parameters.apprentissage = 0;
    game.SetWhoStarts(0);  // the person's side starts
    game.Match().NewGame();
    ReferenceOpponent opponent({OpponentKind::Random, 0}, 1);
    const GameEnd outcome = PlayAgainstReference(game, opponent);
    ASSERT_NE(outcome, GameEnd::Stuck);
    int machine = 0, person = 0;
    for (char cell : game.Match().State().Board.cells) {
        machine += cell == kMachineToken;
        person += cell == kPersonToken;
    }
    // The person's side moved first and the two sides alternated.
    EXPECT_TRUE(person == machine || person == machine + 1) << person << " " << machine;
    EXPECT_EQ(game.Match().State().PersonScore, outcome == GameEnd::PersonSideWin ? 1 : 0);
    EXPECT_EQ(game.Match().State().MachineScore, outcome == GameEnd::MachineWin ? 1 : 0);
}

TEST(EvaluationTest, StrongerMachineSettingsScoreBetterAgainstRandom) {
    // A sanity check of the measurement rather than of the machine: a level
    // whose machine wins at once and blocks at once beats the random
    // opponent far more often than chance.
    PlayFolder folder;
    PlayerParameters sharp = DefaultParameters();
    sharp.anti_enemi_lines = 1;
    sharp.antiperdant = 1;
    WriteLevelPreset(4, sharp, "new.npm", DefaultParameters(), "new.npc");
    EvaluationSetup setup;
    setup.level = 4;
    setup.games = 200;
    setup.opponent = {OpponentKind::Random, 0};
    setup.seed = 1;
    setup.opponentSeed = 1;
    const EvaluationResult r = EvaluateLevel(setup, nullptr);
    EXPECT_GT(r.tally.machineWins, 150);
}

TEST(CommandTest, TheLadderGivesOneRowPerLevelWithItsOwnPreset) {
    PlayFolder folder;
    WriteAllLevelPresets();
    // Level 2's machine has an experience file of its own with three entries.
    {
        LearningPlayer side{};
        InitPlayer(side, kMachineToken, kPersonToken, "moyen.npm");
        for (int i = 0; i < 3; ++i) {
            PositionRecord r = EmptyPosition();
            r.column = i;
            r.plays = 1;
            r.wins = 1;
            side.experience.Append(r);
        }
        SaveExperience(side, "moyen.npm");
    }
    WriteLevelPreset(2, DefaultParameters(), "moyen.npm", DefaultParameters(), "new.npc");

    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--evaluate", "6",   "--against", "negamax:2",
                                                "--level",    "all", "--seed",    "3"};
    EXPECT_EQ(RunCommandLine("tholex-train", args, console), kExitOk) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("against negamax:2"), std::string::npos) << text;
    EXPECT_NE(text.find("Wilson"), std::string::npos);
    int rows = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int level;
        std::string name;
        std::int64_t experience, games, wins, draws, losses;
        if (!(fields >> level >> name >> experience >> games >> wins >> draws >> losses)) continue;
        EXPECT_EQ(level, rows) << line;
        EXPECT_EQ(name, kLevels[rows].folder);
        EXPECT_EQ(games, 6);
        EXPECT_EQ(wins + draws + losses, 6);
        EXPECT_EQ(experience, rows == 2 ? 3 : 0) << line;
        ++rows;
    }
    EXPECT_EQ(rows, kLevelCount) << text;
    EXPECT_FALSE(std::filesystem::exists("tholex.ini")) << "the configuration is not written";
    EXPECT_FALSE(std::filesystem::exists("new.npm"));
}

TEST(CommandTest, TrainingWithAForcedLevelUsesThatLevelsPreset) {
    PlayFolder folder;
    WriteAllLevelPresets();
    WriteLevelPreset(3, DefaultParameters(), "hard.npm", DefaultParameters(), "hard.npc");
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--games", "20", "--seed", "1",
                                                "--level", "3",  "--plot", "curve.svg"};
    ASSERT_EQ(RunCommandLine("tholex-train", args, console), kExitOk) << err.str();
    EXPECT_GT(LoadedCount("hard.npm"), 0);
    EXPECT_GT(LoadedCount("hard.npc"), 0);
    EXPECT_FALSE(std::filesystem::exists("new.npm"));
    // The quit steps store the level in use.
    EXPECT_NE(ReadFile("tholex.ini").find("niveau=3"), std::string::npos);
    const std::string svg = ReadFile("curve.svg");
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(out.str().find("20 games"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("games/s"), std::string::npos);
}

TEST(CommandTest, TrainingAgainstAReferenceTeachesTheMachineAloneAndSaves) {
    PlayFolder folder;
    WriteAllLevelPresets();
    WriteLevelPreset(2, DefaultParameters(), "moyen.npm", DefaultParameters(), "moyen.npc");
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--games", "30", "--seed",    "4",
                                                "--level", "2",  "--against", "greedy"};
    ASSERT_EQ(RunCommandLine("tholex-train", args, console), kExitOk) << err.str();
    // The machine learnt the games; the trainer played none, so it learnt
    // nothing, and both files and the configuration are saved as in training.
    EXPECT_GT(LoadedCount("moyen.npm"), 0);
    EXPECT_TRUE(std::filesystem::exists("moyen.npc"));
    EXPECT_LE(LoadedCount("moyen.npc"), 1);
    EXPECT_NE(ReadFile("tholex.ini").find("niveau=2"), std::string::npos);
    EXPECT_NE(out.str().find("30 games"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("against greedy"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("greedy # wins"), std::string::npos) << out.str();
}

TEST(CommandTest, TrainingAgainstAReferenceRepeatsWithTheSeed) {
    auto run = [](std::string_view seed) {
        PlayFolder folder;
        WriteAllLevelPresets();
        std::ostringstream out, err;
        Console console{out, err, false, nullptr};
        const std::vector<std::string_view> args = {"--games", "40",        "--seed",
                                                    seed,      "--against", "negamax:2"};
        EXPECT_EQ(RunCommandLine("tholex-train", args, console), kExitOk) << err.str();
        return ReadFile("new.npm");
    };
    const std::string first = run("9");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == run("9")) << "experience files differ";
    EXPECT_FALSE(first == run("10")) << "another seed plays other games";
}

TEST(CommandTest, TheLadderReportsTheCostOfTheMachinesMoves) {
    PlayFolder folder;
    WriteAllLevelPresets();
    // Level 3 looks ahead: its moves visit positions, the others' none.
    {
        std::string preset = ReadFile("skinz/difficile/tholex.ini");
        const std::size_t machine = preset.find("[O]\n") + 4;
        preset.insert(machine, "profondeur=4\n");
        WriteFile("skinz/difficile/tholex.ini", preset);
    }
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--evaluate", "4",   "--against", "greedy",
                                                "--level",    "all", "--seed",    "2"};
    ASSERT_EQ(RunCommandLine("tholex-train", args, console), kExitOk) << err.str();
    std::istringstream lines(out.str());
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int level;
        std::string name, experience, games, wins, draws, losses, score, interval, speed;
        double meanMs, medianMs, maxMs;
        std::string meanNodes, maxNodes, book, proved;
        if (!(fields >> level >> name >> experience >> games >> wins >> draws >> losses >> score >>
              interval >> speed >> meanMs >> medianMs >> maxMs >> meanNodes >> maxNodes >> book >>
              proved))
            continue;
        ++rows;
        EXPECT_LE(meanMs, maxMs) << line;
        EXPECT_LE(medianMs, maxMs) << line;
        // No level of these presets proves.
        EXPECT_EQ(book, "0.0%") << line;
        EXPECT_EQ(proved, "0.0%") << line;
        if (level == 3) {
            EXPECT_NE(meanNodes, "0") << line;
            EXPECT_NE(maxNodes, "0") << line;
        } else {
            EXPECT_EQ(meanNodes, "0") << line;
            EXPECT_EQ(maxNodes, "0") << line;
        }
    }
    EXPECT_EQ(rows, kLevelCount) << out.str();
}

TEST(CommandTest, OnATerminalTheProgressLineIsRedrawnInPlaceWithinItsWidth) {
    PlayFolder folder;
    WriteAllLevelPresets();
    for (int columns : {40, 80, 200}) {
        std::ostringstream out, err;
        Console console{out, err, true, nullptr, columns};
        const std::vector<std::string_view> args = {"--games", "200", "--seed", "1"};
        ASSERT_EQ(RunCommandLine("tholex-train", args, console), kExitOk) << err.str();
        const std::string text = out.str();
        const std::size_t summary = text.find("tholex-train: 200 games");
        ASSERT_NE(summary, std::string::npos) << "the summary follows the bar";
        // Each redraw begins with a carriage return and ends by clearing the
        // rest of the line; the last one shows every game.
        std::vector<std::string> redraws;
        std::size_t at = 0;
        while ((at = text.find('\r', at)) != std::string::npos && at < summary) {
            const std::size_t end = text.find("\x1b[K", at);
            ASSERT_NE(end, std::string::npos);
            redraws.push_back(text.substr(at + 1, end - at - 1));
            at = end;
        }
        ASSERT_FALSE(redraws.empty()) << columns;
        for (const std::string& line : redraws)
            EXPECT_LT(static_cast<int>(line.size()), columns) << line;
        EXPECT_NE(redraws.back().find("200/200"), std::string::npos) << redraws.back();
        EXPECT_EQ(redraws.back().find('\n'), std::string::npos);
    }
}

TEST(CommandTest, AConfigurationThatCannotBeWrittenFailsAfterSavingTheExperience) {
    PlayFolder folder;  // no skinz folder: the level's preset cannot be written
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--games", "10", "--seed", "1"};
    EXPECT_EQ(RunCommandLine("tholex-train", args, console), kExitWriteFailed);
    EXPECT_NE(err.str().find("tholex.ini"), std::string::npos) << err.str();
    EXPECT_GT(LoadedCount("new.npm"), 0) << "the experience was saved before the configuration";
    EXPECT_GT(LoadedCount("new.npc"), 0);
    EXPECT_NE(out.str().find("10 games"), std::string::npos) << "the summary still comes";
}

TEST(CommandTest, APlotThatCannotBeWrittenIsReported) {
    PlayFolder folder;
    WriteAllLevelPresets();
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--games", "3", "--plot", "no/such/folder/c.svg"};
    EXPECT_EQ(RunCommandLine("tholex-train", args, console), kExitWriteFailed);
    EXPECT_NE(err.str().find("no/such/folder/c.svg"), std::string::npos);
}

TEST(CommandTest, APlotNeverReplacesWhatIsNotARegularFile) {
    // A device node of our own with the null device's numbers stands in for
    // /dev/null, so that a fault here cannot cost the machine its device.
    struct Case {
        const char* name;
        bool needsRoot;
    };
    for (const Case& c : {Case{"pipe", false}, Case{"device", true}}) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) {
            const char* ci = std::getenv("CI");
            if (ci != nullptr && std::string(ci) == "true")
                ADD_FAILURE() << "device case not run: not root";
            continue;
        }
        PlayFolder folder;
        WriteAllLevelPresets();
        const int made = c.needsRoot ? ::mknod("curve.svg", S_IFCHR | 0666, makedev(1, 3))
                                     : ::mkfifo("curve.svg", 0600);
        ASSERT_EQ(made, 0);
        std::ostringstream out, err;
        Console console{out, err, false, nullptr};
        const std::vector<std::string_view> args = {"--games", "3", "--plot", "curve.svg"};
        EXPECT_EQ(RunCommandLine("tholex-train", args, console), kExitWriteFailed);
        EXPECT_NE(err.str().find("curve.svg: not a regular file"), std::string::npos) << err.str();
        const auto status = std::filesystem::symlink_status("curve.svg");
        EXPECT_EQ(status.type(), c.needsRoot ? std::filesystem::file_type::character
                                             : std::filesystem::file_type::fifo);
    }
}

TEST(CommandTest, APlotTakesALongNameAndIsNeverWrittenThroughALink) {
    PlayFolder folder;
    WriteAllLevelPresets();
    const std::string longName = std::string(246, 'p') + ".svg";  // 250 characters
    std::filesystem::create_symlink("plots/curve.svg", "link.svg");
    std::filesystem::create_directory("plots");
    struct Case {
        std::string plot;
        int exit;
    };
    for (const Case& c : {Case{longName, kExitOk}, Case{"link.svg", kExitWriteFailed}}) {
        SCOPED_TRACE(c.plot.size());
        std::ostringstream out, err;
        Console console{out, err, false, nullptr};
        const std::vector<std::string_view> args = {"--games", "3", "--plot", c.plot};
        ASSERT_EQ(RunCommandLine("tholex-train", args, console), c.exit) << err.str();
        if (c.exit != kExitOk) {
            EXPECT_NE(err.str().find("link.svg: a symbolic link"), std::string::npos) << err.str();
        }
    }
    EXPECT_NE(ReadFile(longName).find("</svg>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink("link.svg"));
    EXPECT_FALSE(std::filesystem::exists("plots/curve.svg"));
}

TEST(CommandTest, BadCommandLinesGiveUsageAndCodeTwo) {
    std::ostringstream out, err;
    Console console{out, err, false, nullptr};
    const std::vector<std::string_view> args = {"--games", "many"};
    EXPECT_EQ(RunCommandLine("tholex-train", args, console), kExitUsage);
    EXPECT_NE(err.str().find("Usage:"), std::string::npos);
    EXPECT_TRUE(out.str().empty());

    std::ostringstream helpOut, helpErr;
    Console help{helpOut, helpErr, false, nullptr};
    const std::vector<std::string_view> helpArgs = {"--help"};
    EXPECT_EQ(RunCommandLine("tholex-train", helpArgs, help), kExitOk);
    EXPECT_NE(helpOut.str().find("Usage:"), std::string::npos);
}

}  // namespace
}  // namespace tholex::train
