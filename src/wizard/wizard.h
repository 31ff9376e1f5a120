#pragma once

// The step wizard: step sequence, entering a step, completeness check and step reset.

struct AppContext;

namespace wizard {

// Wires the step menu and the step buttons of the main window.
void wire(AppContext &ctx);
// Enters step Index (0..19) as a click on its step-menu entry does.
void Menu_Pasos_Click(AppContext &ctx, int Index);
// Checks whether step Paso (20 for step 17b) is complete and enables what follows it.
void ControlDePaso(AppContext &ctx, int Paso);

} // namespace wizard
