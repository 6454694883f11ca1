#pragma once

#include <functional>

#include "engine/FollowedPlan.h"
#include "engine/PlanWhatIfs.h"

class QAction;
class QLineEdit;
class QMainWindow;

namespace paylode {

struct AppServices;
class AmountEdit;
class GridTable;

// What the list file commands work with in the window that shows the list: its tables, its name and
// income fields, its changed flag and what-ifs, its File menu and closing hooks. The main window
// implements it, so the commands know the window only through it.
class ListWindow {
public:
    virtual ~ListWindow() = default;

    // The window itself: parent of the commands and their messages, its caption, its closing.
    virtual QMainWindow& Window() = 0;
    virtual AppServices& Services() = 0;
    virtual GridTable& vsDebtList() = 0;
    virtual GridTable& vsName() = 0;
    virtual QLineEdit* Text5() const = 0;
    virtual AmountEdit* text1() const = 0;
    virtual int DebtCount() const = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    virtual const PlanWhatIfs& WhatIfs() const = 0;
    virtual void SetWhatIfs(PlanWhatIfs whatIfs) = 0;
    // The plan the list follows, its journal and the debts' due days.
    virtual const DebtLog& Log() const = 0;
    virtual void SetLog(DebtLog log) = 0;
    virtual void StartNewList() = 0;
    virtual void EnableDebtCommands() = 0;
    virtual void EndUpdateMode() = 0;
    virtual QAction* mnuNew() const = 0;
    virtual QAction* mnuOpen() const = 0;
    virtual QAction* mnuSave() const = 0;
    virtual QAction* mnuSaveAs() const = 0;
    virtual QAction* mnuExport() const = 0;
    virtual void SetQueryUnload(std::function<bool()> handler) = 0;
    virtual void SetExitProgram(std::function<void()> handler) = 0;
};

}  // namespace paylode
