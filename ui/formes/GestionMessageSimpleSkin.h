#pragma once
// The skinned answerer of the simple messages: a question or warning that the code of any
// layer asks through MessageSimple becomes one of the message boxes, and the button chosen goes
// back as the answer. The windowed application pushes it at the bottom of the simple-message
// stack when it starts; operations that must not open boxes push a handler of their own above
// it, which answers instead.
//
// The control shown inside a box (AControle) is a QWidget; the interface, which the lower
// layers share, names it TControl (ControleDeWidget, WidgetDeControle).

#include "foundation/objects/DemandeAvecCaseACocher.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/formes/VqBoiteDeDialogue.h"

class QWidget;
class TVqInformationNCheckBox;

TControl* ControleDeWidget(QWidget* AWidget);
QWidget* WidgetDeControle(TControl* AControle);

class TGestionMessageSimpleSkin : public TObjetInterfacable, public virtual IGestionMessageSimple {
    TLX_CLASS(TGestionMessageSimpleSkin, TObjetInterfacable)
    TLX_INTERFACES(IGestionMessageSimple)
public:
    explicit TGestionMessageSimpleSkin(bool AIndicateur);

    // The box of the kind: 0 and 3 an information box (Fermer only), 1 a confirmation with the
    // buttons asked, 4 the assistant's box captioned ATitre, any other a skinned box captioned
    // ATitre; the answer is the modal result of the button chosen (0 for an information box
    // queued without waiting). Not shown (AAfficher False): 1 for kinds 3 and 4, 6 otherwise.
    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre,
                          TypeBoutonsMessageSimple ABoutons, TControl* AControle, bool ALargeurAuto,
                          bool AAttendre) override;
    // The same boxes, closing by themselves after ADelai milliseconds (0: when answered).
    void MessageSimpleSansRetour(const String& AMessage, const String& ATitre, uint32_t ADelai,
                                 TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons,
                                 bool AAttendre) override;
    bool GetIndicateur() override { return FIndicateur; }

    // The standard buttons of the message's button bits (OK is Valider beside Annuler alone,
    // else Fermer; bit 5 gives none).
    static TVqBDBoutons BoutonsDe(TypeBoutonsMessageSimple ABoutons);
    // The width of a box that fits its text: 300 at least, every line of the message and the
    // title (bold) in the boxes' font, 30 more.
    static int LargeurAutomatique(const QString& AMessage, const QString& ATitre);
    static int32_t ReponseSansBoite(TypeGenreMessageSimple AGenre);

private:
    bool FIndicateur;
};

// The confirmation box with a check box that the engine asks for (installed when the window
// module starts): an information box showing AMessage over a check box at the bottom captioned
// ATexteCase, ticked as AEtat. CreerBoiteAvecCaseACocher builds it; DemandeAvecCaseACocherSkinnee
// shows it modally with the skin of the skin manager, writes the check box's final state back
// into AEtat and answers the box's result.
TVqInformationNCheckBox* CreerBoiteAvecCaseACocher(const QString& AMessage, const QString& ATexteCase, bool AEtat,
                                                   TVqbsSkinData* ASkin);
int32_t DemandeAvecCaseACocherSkinnee(const String& AMessage, const String& ATexteCase, bool& AEtat);
