"""Prints what a screen reader finds in Paylode's main, results and plan windows (see scripts/screen-reader)."""
import sys, time, pyatspi

def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and 'paylode' in (app.name or '').lower():
            return app
    return None

def walk(node, depth, out, limit=400):
    if node is None or len(out) > limit:
        return
    role = node.getRoleName()
    name = node.name
    line = '  ' * depth + f'{role}: "{name}"'
    try:
        desc = node.description
        if desc:
            line += f' [{desc[:60]}]'
    except Exception:
        pass
    if role == 'table':
        try:
            t = node.queryTable()
            heads = [t.getColumnDescription(c) for c in range(t.nColumns)]
            line += f' rows={t.nRows} cols={t.nColumns} headings={heads}'
            if t.nRows > 0:
                line += ' first row=' + str([t.getAccessibleAt(0, c).name for c in range(t.nColumns)])
        except Exception as e:
            line += f' (no table: {e})'
        out.append(line)
        return
    out.append(line)
    if role == 'list' or role == 'menu bar':
        out.append('  ' * (depth + 1) + f'({node.childCount} items)')
        return
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out, limit)

def by_name(node, role, name):
    if node is None:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        hit = by_name(node.getChildAtIndex(i), role, name)
        if hit is not None:
            return hit
    return None

def press(node):
    a = node.queryAction()
    for i in range(a.nActions):
        if a.getName(i) in ('Press', 'press', 'click', 'SetFocus') or i == 0:
            a.doAction(i)
            return

def set_text(node, text):
    e = node.queryEditableText()
    e.setTextContents(text)

app = None
for _ in range(60):
    app = find_app()
    if app is not None and app.childCount > 0:
        break
    time.sleep(0.5)
if app is None:
    print('no paylode on the bus'); sys.exit(1)
main = app.getChildAtIndex(0)
fields = {'Creditor Name': 'Visa', 'Principal Balance': '1500', 'Minimum Monthly Payment': '45', 'APR': '18.9'}
for debt in (('Visa', '1500', '45', '18.9'), ('Car Loan', '12450', '325', '6.5')):
    for (label, value) in zip(fields.keys(), debt):
        f = by_name(main, 'text', label)
        if f is None:
            print('no field', label)
            continue
        set_text(f, value)
    add = by_name(main, 'push button', 'Add')
    press(add)
    time.sleep(0.5)
out = []
walk(main, 0, out)
print('=== main window'); print('\n'.join(out))
press(by_name(main, 'push button', 'Calculate  Results'))
time.sleep(2)
for i in range(app.childCount):
    w = app.getChildAtIndex(i)
    if w is not None and w is not main and w.name != main.name:
        out = []; walk(w, 0, out)
        print('=== window', w.name); print('\n'.join(out))
results = None
for i in range(app.childCount):
    w = app.getChildAtIndex(i)
    if w is not None and by_name(w, 'push button', 'Debt-Free Plan') is not None and w.name != main.name:
        results = w
if results is not None:
    press(by_name(results, 'push button', 'Debt-Free Plan'))
    time.sleep(3)
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and 'Plan' in (w.name or ''):
            out = []; walk(w, 0, out)
            print('=== window', w.name); print('\n'.join(out))
