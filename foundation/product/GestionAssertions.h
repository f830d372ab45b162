#pragma once
// The application's handler of failed assertions, which reacts as the library options ask
// (OptionsLibrairies.assertions.asm_int_3):
// - cAssertStd: the run time's handler it replaced (an EAssertionFailed);
// - cAssertAsmInt3: a break into the attached debugger, nothing without one;
// - cAssertDialogue: the assertion dialog, unless the user chose to ignore that assertion.

// Empties the ignored assertions and, unless already done, puts this handler in place of
// the run time's current one. The application calls it when it initialises.
void InstallerGestionAssertions();
// Empties the ignored assertions and puts the replaced handler back, unless another one
// has since taken this handler's place. The application calls it when it shuts down.
void RetirerGestionAssertions();
