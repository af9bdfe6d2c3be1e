// Tessaly's form as a page: builds the controls from the model's layout table,
// sends each user action to the form model (C++ compiled to WebAssembly) and
// shows the record the model returns. No rule of the form lives here: this
// file only draws, collects input and shows messages.
'use strict';

const TessalyPage = (() => {
    const windowElement = document.getElementById('window');
    const formArea = document.getElementById('form-area');
    const turnNote = document.getElementById('turn-note');
    const client = document.getElementById('client');
    const ended = document.getElementById('ended');
    const messageBox = document.getElementById('message');
    const messageText = document.getElementById('message-text');

    let tessaly = null;          // the compiled module
    let form = null;             // the model of the running form
    const controls = new Map();  // control name -> element
    let defaultButton = '';
    let twipsPerPixel = 15;
    let symbols = null;  // the number symbols of the browser's language

    // The number symbols of the browser's language, as the model reads and
    // writes numbers with them.
    function NumberSymbols() {
        const grouped = new Intl.NumberFormat(undefined, {minimumFractionDigits: 1});
        const parts = grouped.formatToParts(-12345.5);
        const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
        const plain = new Intl.NumberFormat(undefined, {useGrouping: false});
        return {
            decimal: part('decimal'),
            group: part('group'),
            minus: part('minusSign'),
            digits: Array.from({length: 10}, (_, digit) => plain.format(digit)),
        };
    }

    const Pixels = (twips) => `${Math.round(twips / twipsPerPixel)}px`;

    // A control's element, named and placed as its row of the layout says.
    function Place(tag, className, row) {
        const element = document.createElement(tag);
        element.className = className;
        element.id = row.name;
        element.style.left = Pixels(row.left);
        element.style.top = Pixels(row.top);
        element.style.width = Pixels(row.width);
        element.style.height = Pixels(row.height);
        if (row.toolTip) {
            element.title = row.toolTip;
        }
        return element;
    }

    function MakeLabel(row) {
        const label = Place('div', 'label', row);
        label.textContent = row.caption;
        return label;
    }

    function MakeTextBox(row) {
        const box = Place('input', 'box', row);
        box.type = 'text';
        box.autocomplete = 'off';
        box.spellcheck = false;
        box.inputMode = 'decimal';
        box.readOnly = row.locked;
        box.classList.toggle('grey', row.grey);
        return box;
    }

    function MakeButton(row) {
        const button = Place('button', 'button', row);
        button.type = 'button';
        button.textContent = row.caption;
        button.disabled = !row.enabled;
        if (row.isDefault) {
            button.classList.add('default');
            defaultButton = row.name;
        }
        return button;
    }

    // Two arrow buttons outside the Tab order; from the keyboard the Up and
    // Down keys in the X Select box step the setting instead.
    function MakeStepper(row) {
        const stepper = Place('div', 'stepper', row);
        stepper.setAttribute('role', 'group');
        stepper.setAttribute('aria-label', tessaly.StepperAccessibleName);
        stepper.setAttribute('aria-description', tessaly.StepperAccessibleDescription);
        for (const [className, label, action] of [
                 ['up', 'Raise X Select one position', 'stepUp'],
                 ['down', 'Lower X Select one position', 'stepDown']]) {
            const arrow = document.createElement('button');
            arrow.type = 'button';
            arrow.className = className;
            arrow.tabIndex = -1;
            arrow.setAttribute('aria-label', label);
            // A click leaves the focus where it was, so Enter keeps clicking
            // the default button.
            arrow.addEventListener('mousedown', (event) => event.preventDefault());
            arrow.addEventListener('click', () => Act(action));
            stepper.append(arrow);
        }
        return stepper;
    }

    function MakeFrame(row) {
        const frame = Place('div', 'frame', row);
        frame.setAttribute('role', 'group');
        const caption = document.createElement('span');
        caption.className = 'frame-caption';
        caption.id = `${row.name}-caption`;
        caption.textContent = row.caption;
        frame.setAttribute('aria-labelledby', caption.id);
        frame.append(caption);
        return frame;
    }

    const Makers = {
        Label: MakeLabel,
        TextBox: MakeTextBox,
        PushButton: MakeButton,
        Stepper: MakeStepper,
        Frame: MakeFrame,
    };

    // Every control from the layout table, in tab-index order, so that the
    // page's own Tab order is the form's.
    function BuildForm() {
        twipsPerPixel = tessaly.TwipsPerPixel;
        document.getElementById('caption').textContent = tessaly.FormCaption;
        document.title = tessaly.FormCaption;
        client.style.width = Pixels(tessaly.FormClientWidthTwips);
        client.style.height = Pixels(tessaly.FormClientHeightTwips);
        windowElement.style.width = client.style.width;
        // A result's colours, 0x00BBGGRR in the table.
        const Colour = (bgr) => `rgb(${bgr & 0xff} ${(bgr >> 8) & 0xff} ${(bgr >> 16) & 0xff})`;
        client.style.setProperty('--result-text', Colour(tessaly.ResultTextColour));
        client.style.setProperty('--result-back', Colour(tessaly.ResultBackground));
        const rows = tessaly.FormLayout().sort((a, b) => a.tabIndex - b.tabIndex);
        const frames = rows.filter((row) => row.kind === 'Frame');
        for (const row of [...frames, ...rows.filter((row) => row.kind !== 'Frame')]) {
            const element = Makers[row.kind](row);
            const parent = row.inFrame ? controls.get(tessaly.GuideFrameName) : client;
            parent.append(element);
            controls.set(row.name, element);
        }
        // Screen readers name each box by its caption, runs of blanks closed.
        for (const row of rows.filter((row) => row.kind === 'TextBox')) {
            const caption = controls.get(row.captionLabel).textContent;
            controls.get(row.name).setAttribute('aria-label', caption.replace(/\s+/g, ' ').trim());
        }
        ConnectControls();
    }

    function ConnectControls() {
        controls.get('btn_Start').addEventListener('click', () => Act('start'));
        controls.get('btn_GmCalc').addEventListener('click', () => Act('calculateTrueGm'));
        controls.get('btn_Clear').addEventListener('click', () => Act('clear'));
        controls.get('btn_Quit').addEventListener('click', () => Act('quit'));

        const gm = controls.get('txt_FfTubeGm');
        gm.addEventListener('input', () => Act('editGm', gm.value));

        const reading = controls.get('txt_PropUMhos');
        reading.addEventListener('input', () => Act('editReading', reading.value));
        // Every character typed into the reading box counts as a key, also
        // Backspace and text from an on-screen keyboard; pasting or dropping
        // text does not.
        reading.addEventListener('beforeinput', (event) => {
            if (!/^insertFrom|^deleteBy/.test(event.inputType)) {
                Act('readingKey');
            }
        });
        reading.addEventListener('keydown', (event) => {
            if ((event.ctrlKey || event.metaKey) && event.key.length === 1 && !reading.readOnly) {
                Act('readingKey');
            }
        });

        controls.get('txt_XSwSet').addEventListener('keydown', (event) => {
            const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
            if (plain && (event.key === 'ArrowUp' || event.key === 'ArrowDown')) {
                event.preventDefault();
                Act(event.key === 'ArrowUp' ? 'stepUp' : 'stepDown');
            }
        });

        client.addEventListener('keydown', FormKey);
    }

    // The form's keys: Enter clicks the default button (a focused button
    // clicks itself), Esc does nothing, Tab wraps around inside the form.
    function FormKey(event) {
        if (event.key === 'Escape') {
            event.preventDefault();
        } else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
            event.preventDefault();
            controls.get(defaultButton)?.click();
        } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
            const stops = [...client.querySelectorAll('input, .button')].filter(
                (element) => !element.disabled);
            const at = stops.indexOf(document.activeElement);
            const last = stops.length - 1;
            if (event.shiftKey ? at <= 0 : at === last) {
                event.preventDefault();
                stops[event.shiftKey ? last : 0].focus();
            }
        }
    }

    // One user action through the model, then its record onto the page.
    function Act(action, text) {
        if (form === null) {
            waiting.push([action, text]);  // the form is shown, its model not yet made
            return;
        }
        if (messageBox.open) {
            return;
        }
        ShowAfterMessage();
        const view = text === undefined ? form[action]() : form[action](text);
        if (view.message) {
            // The message comes first; what the action changed is shown once
            // the message has been read, as on the desktop.
            afterMessage = view;
            messageText.textContent = view.message;
            messageBox.showModal();
        } else {
            Show(view);
        }
    }

    // The record behind a message, shown as soon as OK closes the message.
    // Esc closes it too; its close event comes a moment later, and an action
    // taken in that moment shows the record first, so that no older record
    // follows a newer one.
    let afterMessage = null;
    function ShowAfterMessage() {
        if (afterMessage !== null) {
            const view = afterMessage;
            afterMessage = null;
            Show(view);
        }
    }
    messageBox.addEventListener('close', ShowAfterMessage);
    document.getElementById('message-ok').addEventListener('click', () => {
        messageBox.close();
        ShowAfterMessage();
    });

    // Only what changed is written: an unchanged control is left untouched,
    // so that the browser restyles and repaints no more than it must.
    function Show(view) {
        for (const box of view.boxes) {
            const element = controls.get(box.name);
            if (element.value !== box.text) {
                element.value = box.text;
            }
            if (element.readOnly !== box.readOnly) {
                element.readOnly = box.readOnly;
            }
            element.classList.toggle('grey', box.background === 'Grey');
            element.classList.toggle('white', box.background === 'White');
            element.classList.toggle('red', box.redText);
        }
        for (const button of view.buttons) {
            const element = controls.get(button.name);
            if (element.disabled === button.enabled) {
                element.disabled = !button.enabled;
            }
        }
        if (view.defaultButton !== defaultButton) {
            controls.get(defaultButton)?.classList.remove('default');
            defaultButton = view.defaultButton;
            controls.get(defaultButton)?.classList.add('default');
        }
        if (view.focus) {
            controls.get(view.focus)?.focus();
        }
        if (view.ends) {
            End();
        }
    }

    // QUIT: the program ends; a page cannot close its tab, so it says so and
    // offers to start again.
    function End() {
        form.delete();
        form = null;
        windowElement.hidden = true;
        turnNote.hidden = true;
        WebShell.ShowEnded(ended, () => {
            ShowForm();
            Begin();
        });
    }

    function ShowForm() {
        windowElement.hidden = false;
        FitToPage();
        controls.get('txt_FfTubeGm').focus();
    }

    // A new model for the form; what the user did before it was made goes to
    // it first.
    const waiting = [];
    function Begin() {
        form = new tessaly.TessalyForm(symbols);
        Show(form.view());
        for (const [action, text] of waiting.splice(0)) {
            Act(action, text);
        }
    }

    // The whole form scales to the page's width (and height, so that a phone
    // in landscape shows all of it). Upright, a phone would show it as a thin
    // strip of unreadable text: there it keeps its own size in a box that
    // scrolls sideways, and a note says that turning the screen shows it
    // whole. The page itself never grows wider than the screen, so that the
    // message box and the end notice stay centred on it.
    function FitToPage() {
        if (windowElement.hidden) {
            return;
        }
        const width = windowElement.offsetWidth;
        const height = windowElement.offsetHeight;
        // The root element's client size: the viewport without scroll bars.
        const viewport = document.documentElement;
        const fit = Math.min(viewport.clientWidth / width, viewport.clientHeight / height);
        const upright = viewport.clientHeight > viewport.clientWidth;
        const scale = upright ? Math.max(fit, 1) : fit;
        const scrolls = width * scale > viewport.clientWidth + 0.5;
        windowElement.style.transform = `scale(${scale})`;
        // The form's area takes the scaled size, as the transform leaves the
        // form's own box at its unscaled size; a scrolling form is unscaled.
        formArea.style.width = scrolls ? '' : `${width * scale}px`;
        formArea.style.height = scrolls ? '' : `${height * scale}px`;
        formArea.classList.toggle('scrolls', scrolls);
        turnNote.hidden = !scrolls;
    }

    // Loads the program, shows the form in its start-up state from the layout
    // table, and then makes its model. The browser loads its locale data for
    // the first number format it makes, which takes a while: that waits until
    // the form is on the screen.
    async function Start() {
        tessaly = await createTessaly(WebShell.ProgramOptions({}));
        BuildForm();
        window.addEventListener('resize', FitToPage);
        ShowForm();
        performance.mark('first-frame');  // the form is up: for bench/measure-web
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        symbols = NumberSymbols();
        Begin();
    }

    return {Start};
})();
