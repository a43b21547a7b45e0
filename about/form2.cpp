#include "form2.h"

#include "platform/apply_skin.h"
#include "platform/build_settings.h"
#include "platform/open_web_address.h"

void Form2::show()
{
    // A window that was closed a moment ago may still be waiting to be destroyed.
    if (!m_window || m_window->isHidden())
        build();
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

void Form2::build()
{
    m_window = new Form2Design;
    m_window->onClick(m_window->Pictuer1, [this] { Pictuer1_Click(); });
    Load();
    m_window->moveClientAreaTo(Form2Design::storedLeft, Form2Design::storedTop);
}

void Form2::Load()
{
    applySkin(*m_window, *m_window->Skin1);
}

void Form2::Pictuer1_Click()
{
    openWebAddress(*m_window, mainSite);
}
