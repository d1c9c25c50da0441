/*
 * Exercises the script scanner and the interpreter without a screen. run gives a command list
 * fresh variables and a NotingHost, then folds what the host was told, the variables left behind
 * and whether they were saved into one string, so a case is a command list and its expected
 * outcome. The elements a list reads are found separately, by a scan that runs nothing.
 */
#include "privacy/script/interpreter.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zoo {
namespace {

QString listed(const std::vector<NamedText>& pieces) {
    QStringList lines;
    for (const auto& [name, text] : pieces)
        lines << name.toString() + '=' + text.toString();
    return lines.join('|');
}

TEST(Scanner, FindsPairsAndOutermostObjectsByName) {
    // A name ends at its first colon, so c:d:'3' belongs to c, and the unclosed quote of odd drops
    // that pair.
    EXPECT_EQ(listed(parsePrm(u"a:'1',b: '{2}'\tc:d:'3', odd:'4")), "a=1|b={2}|c=3");
    EXPECT_EQ(listed(parsePrm(u"a :'1', 'no colon of its own'")), "=1|=no colon of its own");
    // A newline before a name stays part of it, unlike the space and the tab above.
    EXPECT_EQ(listed(parsePrm(u"a:'1',\nb:'2'")), "a=1|\nb=2");
    // Braces count by nesting, and quotes do not hide them; e, which never closes, is left out.
    EXPECT_EQ(listed(parseObj(u"} a:{ b:{'}, c:'' }, d:{}, e:{")), "a= b:{'}, c:'' |d=");
}

// Has one element, "btn", whose every property reads as 7.
class NotingHost : public ScriptHost {
public:
    virtual ~NotingHost() = default;
    bool hasElement(const QString& name) const override { return name == "btn"; }
    ScriptValue readProperty(const QString&, QStringView) override { return 7; }
    void writeProperty(const QString&, QStringView path, const ScriptValue& value) override {
        notes << path.toString() + ':' + value.toText();
    }
    void gotoPopup(const QString& target) override { notes << "goto:" + target; }
    double scaleConsentButton(double scale) override { return scale; }

    QStringList notes;
};

// What the host was asked to do, the variables afterwards, and whether they were saved.
QString run(const QString& commands) {
    const QTemporaryDir folder;
    Stores stores(folder.path());
    ConsentVariables variables(stores);
    NotingHost host;
    Interpreter interpreter(variables, host);
    // attempt catches a failing script, so what it did before failing can still be listed.
    interpreter.attempt("test", [&] { interpreter.parseCmdList(commands); });
    for (const auto& [name, value] : variables.dicVal())
        host.notes << name + '=' + value.toText();
    return host.notes.join(' ') + (stores.open("vynEU").has("level") ? "saved" : "");
}

TEST(Interpreter, RunsCommandLists) {
    // A command counts once its semicolon is there: goto=game without one does nothing. A bare
    // str_a on the right gives the text a, while x.str_a reads the variable. An if block that
    // never closes fails before anything runs, so even the int_a=1 in front of it is lost.
    const std::pair<QString, QString> cases[] = {
        {"goto=game", ""},
        {"int_a=1; int_b=2", "int_a=1"},
        {"int_a=1;int_b = 2; int_c=3", "int_a=1 int_b=2"},
        {"int_a=-1;", "int_a=null"},
        {"str_a=str_EU; str_b=x.str_a; str_c=str_a;", "str_a=EU str_b=EU str_c=a"},
        {"[int_a=1; int_b=2];", "int_a=1"},
        {"save;", ""},
        {"save=1;", "saved"},
        {"btn.onPress=cmd_goto=game;", "onPress:goto=game;"},
        {"btn.txt.visible=false; int_a=btn.x; other.int_b=.5e1;",
         "txt.visible:false int_a=7 int_b=5"},
        {"goto=popup_b; int_x=1;", "goto:popup_b int_x=1"},
        {"btnMainConsent=0.5;", "int_btn_consent=0.5"},
        {"if(1==1)[int_a=1; if(1==2)[int_b=1;]; if(2==2)[int_c=1;];];", "int_a=1 int_c=1"},
        // A failure keeps what came before it and drops what follows.
        {"int_a=1; if[int_b=1;]; int_c=1;", "int_a=1"},
        {"int_a=1; if(1==1)[int_b=1;", ""},
    };
    for (const auto& [commands, outcome] : cases)
        EXPECT_EQ(run(commands), outcome) << qPrintable(commands);
}

TEST(Interpreter, ComparesTextsForEqualityAndNumbersForOrder) {
    const auto holds = [](const QString& condition) {
        return run("if(" + condition + ")[goto=yes;];") == "goto:yes";
    };
    // Equality goes by text, so true differs from 1 although true<=1 holds by number; as text,
    // 10>9 would fail. A null has no order: int_a>=0 and int_a<=0 are both false.
    for (const char* condition : {"int_a==null", "1.0 == str_1", "true!=1", "10>9", "str_10>=9",
                                  "true<=1", "btn.x>=7", "btn.x<8"})
        EXPECT_TRUE(holds(condition)) << condition;
    for (const char* condition :
         {"int_a>=0", "int_a<=0", "1=1", "1", "str_a==str_EU", "7<7", "7>7", "8<=7", "1!=1"})
        EXPECT_FALSE(holds(condition)) << condition;
}

TEST(Interpreter, NestingPastTheLimitIsAnOrdinaryFailure) {
    const auto nested = [](int depth) {
        return run("int_a=1; " + QString("if(1==1)[").repeated(depth) + "int_b=1;" +
                   QString("];").repeated(depth));
    };
    // 20 levels run to the innermost command; 5000 fail at the limit and keep int_a=1, rather than
    // using up the stack.
    EXPECT_EQ(nested(20), "int_a=1 int_b=1");
    EXPECT_EQ(nested(5000), "int_a=1");
}

TEST(Interpreter, FindsTheElementsThatCommandsReadWithoutRunningThem) {
    // An element counts where its property is read, in a value or a condition. Being written does
    // not count, so btn_ok is missing from the second case, and neither does the right side of
    // save, btnMainConsent or goto.
    const std::pair<QString, QString> cases[] = {
        {"if(btn_b.clicked>0)[int_agree=1; goto=game;]", "btn_b"},
        {"int_age=pad_age.userAge; btn_ok.visible=true; goto=popup_b;", "pad_age"},
        {"if(int_a==1)[if(str_1<=pad.x)[tr=pic.y;];];", "pad pic"},
        {"str_a=str_x.y; int_b=1.5; bol_c=true; int_d=int_e; int_f=cmd_g.h;", ""},
        {"save=btn_a.x; btnMainConsent=btn_b.x; goto=btn_c.x;", ""},
        // As the commands run: a block without a condition is one command, and one that is not
        // closed fails before anything runs.
        {"[int_a=btn_a.x; int_b=btn_b.x];", "btn_a"},
        {"int_a=btn_a.x; if(btn_b.clicked==1)[int_b=1;", ""},
        {"int_a=btn_a.x; " + QString("if(1==1)[").repeated(5000) + "int_b=btn_b.x;" +
             QString("];").repeated(5000),
         "btn_a"},
    };
    for (const auto& [commands, elements] : cases) {
        // The set is sorted, so the expected names stand in alphabetical order, not in script
        // order.
        const std::set<QString> read = Interpreter::elementsRead(commands);
        EXPECT_EQ(QStringList(read.begin(), read.end()).join(' '), elements)
            << qPrintable(commands.left(80));
    }
}

} // namespace
} // namespace zoo
