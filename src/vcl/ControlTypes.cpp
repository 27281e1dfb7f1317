/*
 * Turns a class name from a layout into a new element through a table of small factory functions.
 * createElement looks the name up in the table that factories() keeps and calls the function found
 * there with the parent. A new element class has to be entered in the table before a layout can
 * name it.
 */
#include "ControlTypes.h"

#include "Bars.h"
#include "Buttons.h"
#include "Chart.h"
#include "Grid.h"
#include "Image.h"
#include "Inputs.h"
#include "Labels.h"
#include "Meter.h"
#include "Timer.h"

#include <functional>
#include <map>

namespace vcl {

namespace {

using Factory = std::function<QObject*(QWidget* parent)>;

const std::map<QString, Factory>& factories()
{
    // Built on the first call and kept for the rest of the run, so the iterators compared in
    // createElement belong to the same map.
    static const std::map<QString, Factory> table = {
        {QStringLiteral("TLabel"), [](QWidget* p) -> QObject* { return new TLabel(p); }},
        {QStringLiteral("TStaticText"), [](QWidget* p) -> QObject* { return new TStaticText(p); }},
        {QStringLiteral("TButton"), [](QWidget* p) -> QObject* { return new TButton(p); }},
        {QStringLiteral("TCheckBox"), [](QWidget* p) -> QObject* { return new TCheckBox(p); }},
        {QStringLiteral("TEdit"), [](QWidget* p) -> QObject* { return TEdit::make(p); }},
        {QStringLiteral("TComboBox"), [](QWidget* p) -> QObject* { return new TComboBox(p); }},
        {QStringLiteral("TTrackBar"), [](QWidget* p) -> QObject* { return new TTrackBar(p); }},
        {QStringLiteral("TProgressBar"), [](QWidget* p) -> QObject* { return new TProgressBar(p); }},
        {QStringLiteral("TImage"), [](QWidget* p) -> QObject* { return new TImage(p); }},
        {QStringLiteral("TMeter"), [](QWidget* p) -> QObject* { return new TMeter(p); }},
        {QStringLiteral("TTimer"), [](QWidget* p) -> QObject* { return new TTimer(p); }},
        {QStringLiteral("TChart"), [](QWidget* p) -> QObject* { return new TChart(p); }},
        {QStringLiteral("TStringGrid"), [](QWidget* p) -> QObject* { return new TStringGrid(p); }},
    };
    return table;
}

}  // namespace

QObject* createElement(const QString& className, QWidget* parent)
{
    // The match is exact, upper and lower case included. An unknown name gives nullptr, so the
    // caller must test the result before using it.
    const auto factory = factories().find(className);
    return factory == factories().end() ? nullptr : factory->second(parent);
}

}  // namespace vcl
