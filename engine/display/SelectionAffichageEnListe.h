#pragma once
// The selections of the list displays: what the user has selected in each list (subjects,
// teachers, classes, pupils, groups, rooms, courses and the other kinds of WinAffichage.h), one
// selection class per display kind, and how a selected element and its mother resource make one
// 32-bit selection code:
//
//     class          code                                  mother            daughter
//     base           the article number                    the number, 0     the number, 0
//     teacher        the article number                    the number, P     the number, P
//     room           the room's number                     its topmost room  the room, Salle
//                                                          group (or itself)
//     class   bit 31 0: bits 0-30 the class's Ident        the class         the class
//             bit 31 1: bits 0-30 the class part's Ident   the part's class  the part
//     group   bit 31 0: bits 0-30 the group's Ident        the group         the group
//             bit 31 1: bits 0-30 the Ident of the link    the link's group  the component
//                       group-component
//
// Codes of classes, parts, groups and group components are built from idents, so that they
// survive the renumbering of articles; 0 is never a valid code. Each selection object is kept by
// the display engine (one per class, made on first request); without a window the engine's
// process keeps them here, so that the course sheet and the imports work the same headless.
// Main thread only.

#include "data/valuetypes/GenreRessource.h"
#include "engine/display/WinAffichage.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/Object.h"

#include <map>
#include <memory>
#include <vector>

class TBaseXiBrv;

// The base of the selections: the selected numbers as an ascending set.
class TSelectionListeCardinal : public TObject {
    TLX_CLASS(TSelectionListeCardinal, TObject)
public:
    TSelectionListeCardinal() = default;

    // The class's virtual constructor.
    static TSelectionListeCardinal* Instancier(TClass AClasse);

    bool Ajouter(uint32_t AElement) { return FListeSelection.Add(AElement); }
    bool Ajouter(const TypeEnsembleCardinal& AElements) { return FListeSelection.Add(AElements) > 0; }
    bool Retirer(uint32_t AElement) { return FListeSelection.Remove(AElement); }
    bool Supprimer(uint32_t AElement) { return Retirer(AElement); }
    void Assigner(uint32_t AElement) { FListeSelection.Assign({AElement}); }
    void Assigner(std::span<const uint32_t> AElements) { FListeSelection.Assign(AElements); }
    void Assigner(const TypeEnsembleCardinal& AElements) { FListeSelection = AElements; }
    virtual void Vider() { FListeSelection.Clear(); }
    bool Contient(uint32_t AElement) const { return FListeSelection.Contains(AElement); }
    int32_t NombreSelection() const { return FListeSelection.Count(); }
    uint32_t NumeroPremiereSelection() const { return FListeSelection.Count() ? FListeSelection.GetVal(0) : 0; }
    std::vector<uint32_t> NumerosSelection() const { return FListeSelection.GetItems(); }
    const TypeEnsembleCardinal& Elements() const { return FListeSelection; }

protected:
    TypeEnsembleCardinal FListeSelection;
};

class TSelectionAffichageEnListe : public TSelectionListeCardinal {
    TLX_CLASS(TSelectionAffichageEnListe, TSelectionListeCardinal)
public:
    // Encodable exactly when the mother is the daughter: the code is that number, the genres
    // ignored. A failed encoding gives the code 0.
    virtual bool EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere,
                                  uint32_t ANumeroSelectionFille, uint32_t AInfoSelectionFille, uint32_t& ASelection);
    // The code as mother and daughter, genres 0; always succeeds.
    virtual bool DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                                  uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille);
    virtual std::vector<uint32_t> NumerosAncetres() const { return {}; }
    virtual bool AjouterParAncetre(uint32_t AElement, uint32_t ANumeroAncetre);
    virtual TSelectionAffichageEnListe* GetSelectionAncetre(uint32_t) { return nullptr; }

    // In the list's order when more than one element is selected and the list display fills
    // at least one selected element; otherwise ascending.
    std::vector<uint32_t> NumerosSelection(IAffichageListeTlx* AIAffichageListeTlx) const;
    uint32_t NumeroPremiereSelection(IAffichageListeTlx* AIAffichageListeTlx) const;
    using TSelectionListeCardinal::NumeroPremiereSelection;
    using TSelectionListeCardinal::NumerosSelection;

    // Each number N encoded as (N, AGenre, N, AGenre); the codes of the encodings that succeed,
    // in order, replace the selection.
    void EncoderMereEtAssigner(std::span<const uint32_t> ANumeros, uint32_t AGenre);

protected:
    // The base the codes are read in: the current one.
    static TBaseXiBrv* Base();
};

// Keeps, beside the selection, one sub-selection per ancestor.
class TSelectionAffichageEnListeAvecAncetre : public TSelectionAffichageEnListe {
    TLX_CLASS(TSelectionAffichageEnListeAvecAncetre, TSelectionAffichageEnListe)
public:
    void Vider() override;
    std::vector<uint32_t> NumerosAncetres() const override;
    bool AjouterParAncetre(uint32_t AElement, uint32_t ANumeroAncetre) override;
    TSelectionAffichageEnListe* GetSelectionAncetre(uint32_t ANumeroAncetre) override;

private:
    std::map<uint32_t, std::unique_ptr<TSelectionAffichageEnListe>> FDictParAncetre;
};

#define TLX_SELECTION_SIMPLE(Nom, Parent)                                                                     \
    class Nom : public Parent {                                                                               \
        TLX_CLASS(Nom, Parent)                                                                                \
    };
TLX_SELECTION_SIMPLE(TSelectionAucune, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionPoleDisciplinaire, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionMEF, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionClassePrevisionnel, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionSessionRencontre, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionRencontre, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionSessionConseil, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionPersonnelsConseil, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionResponsable, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionCours, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionService, TSelectionAffichageEnListe)
TLX_SELECTION_SIMPLE(TSelectionMatiere, TSelectionAffichageEnListeAvecAncetre)
TLX_SELECTION_SIMPLE(TSelectionEleve, TSelectionAffichageEnListeAvecAncetre)
#undef TLX_SELECTION_SIMPLE

class TSelectionGroupe : public TSelectionAffichageEnListe {
    TLX_CLASS(TSelectionGroupe, TSelectionAffichageEnListe)
public:
    bool EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere, uint32_t ANumeroSelectionFille,
                          uint32_t AInfoSelectionFille, uint32_t& ASelection) override;
    bool DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                          uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille) override;

    // A group (component genre Groupe) or one of its components; 0 when it has no ident.
    static uint32_t NoGroupeGenreEtNoComposante2NoSelection(TBaseXiBrv* ABaseXi, uint32_t ANumeroGroupe,
                                                            TypeGenreRessource AGenreComposante,
                                                            uint32_t ANumeroComposante);
    static bool NoSelection2NoGroupeGenreEtNoComposante(TBaseXiBrv* ABaseXi, uint32_t ANoSel, uint32_t& ANumeroGroupe,
                                                        TypeGenreRessource& AGenreComposante,
                                                        uint32_t& ANumeroComposante);
};

class TSelectionProfesseur : public TSelectionAffichageEnListeAvecAncetre {
    TLX_CLASS(TSelectionProfesseur, TSelectionAffichageEnListeAvecAncetre)
public:
    bool DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                          uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille) override;
};

class TSelectionSalle : public TSelectionAffichageEnListeAvecAncetre {
    TLX_CLASS(TSelectionSalle, TSelectionAffichageEnListeAvecAncetre)
public:
    bool EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere, uint32_t ANumeroSelectionFille,
                          uint32_t AInfoSelectionFille, uint32_t& ASelection) override;
    bool DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                          uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille) override;
};

class TSelectionClasse : public TSelectionAffichageEnListeAvecAncetre {
    TLX_CLASS(TSelectionClasse, TSelectionAffichageEnListeAvecAncetre)
public:
    bool EncoderSelection(uint32_t ANumeroSelectionMere, uint32_t AInfoSelectionMere, uint32_t ANumeroSelectionFille,
                          uint32_t AInfoSelectionFille, uint32_t& ASelection) override;
    bool DecoderSelection(uint32_t ASelection, uint32_t& ANumeroSelectionMere, uint32_t& AInfoSelectionMere,
                          uint32_t& ANumeroSelectionFille, uint32_t& AInfoSelectionFille) override;

    // A class (part 0) or one of its parts; 0 when it has no ident.
    static uint32_t NoClasseNoPartie2NoSelection(TBaseXiBrv* ABaseXi, uint32_t ANumeroClasse, uint32_t ANumeroPartie);
    static bool NoSelection2NoClasseNoPartie(TBaseXiBrv* ABaseXi, uint32_t ANoSel, uint32_t& ANumeroClasse,
                                             uint32_t& ANumeroPartie);
};

// The selection object of a class: the display engine's, or the one kept without a window.
TSelectionListeCardinal* SelectionDeClasse(TClass AClasse);
template <class T>
T* GetSelection() {
    return static_cast<T*>(SelectionDeClasse(ClassOf<T>()));
}
inline TSelectionAucune* GetSelectionAucune() { return GetSelection<TSelectionAucune>(); }
inline TSelectionMatiere* GetSelectionMatiere() { return GetSelection<TSelectionMatiere>(); }
inline TSelectionProfesseur* GetSelectionProfesseur() { return GetSelection<TSelectionProfesseur>(); }
inline TSelectionClasse* GetSelectionClasse() { return GetSelection<TSelectionClasse>(); }
inline TSelectionEleve* GetSelectionEleve() { return GetSelection<TSelectionEleve>(); }
inline TSelectionGroupe* GetSelectionGroupe() { return GetSelection<TSelectionGroupe>(); }
inline TSelectionSalle* GetSelectionSalle() { return GetSelection<TSelectionSalle>(); }
inline TSelectionCours* GetSelectionCours() { return GetSelection<TSelectionCours>(); }
inline TSelectionMEF* GetSelectionMEF() { return GetSelection<TSelectionMEF>(); }
inline TSelectionService* GetSelectionService() { return GetSelection<TSelectionService>(); }
inline TSelectionSessionConseil* GetSelectionSessionConseil() { return GetSelection<TSelectionSessionConseil>(); }
inline TSelectionSessionRencontre* GetSelectionSessionRencontre() {
    return GetSelection<TSelectionSessionRencontre>();
}
inline TSelectionRencontre* GetSelectionRencontre() { return GetSelection<TSelectionRencontre>(); }
inline TSelectionPoleDisciplinaire* GetSelectionPoleDisciplinaire() {
    return GetSelection<TSelectionPoleDisciplinaire>();
}
inline TSelectionClassePrevisionnel* GetSelectionClassePrevisionnel() {
    return GetSelection<TSelectionClassePrevisionnel>();
}
inline TSelectionResponsable* GetSelectionResponsable() { return GetSelection<TSelectionResponsable>(); }
inline TSelectionPersonnelsConseil* GetSelectionPersonnelsConseil() {
    return GetSelection<TSelectionPersonnelsConseil>();
}

// The selection of a display kind (1 to 16); any other kind gives the TSelectionAucune one.
TSelectionAffichageEnListe* GetSelectionDuGenre(TypeGenreAffichageListe AGenre);
// Empties it, then the list display of that kind (or the default one) synchronises.
void ViderSelectionDuGenre(TypeGenreAffichageListe AGenre);
// Kinds 1 to 17 in ascending order.
void ViderToutesLesSelections();
// Frees the selections kept without a window (tests start as a process does).
void LibererSelectionsSansFenetre();

// The last resource selected, and the genre of the mother of the last class part selected.
extern TypeGenreRessourceEtNumero DerniereRessourceSelectionnee;
extern uint8_t GenreMereDernierePartie;
void MemoriserRessourceSelectionnee(TypeGenreRessource AGenre, uint32_t ANumero);
// gaGroupe for a class part last selected under a group; else that of the resource genre.
TypeGenreAffichageListe GenreAffichageDeSelection(TypeGenreRessource AGenre);
// The resource itself, or for a class part its first containing group or its class.
TypeGenreRessourceEtNumero MereDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero);
// The code of the resource in the selection of its display kind; 0 when it cannot be encoded.
uint32_t CodeSelectionRessource(TypeGenreRessource AGenre, uint32_t ANumero);
void SelectionnerRessourceDansListe(TypeGenreRessource AGenre, uint32_t ANumero, bool ARemplacer);
void SelectionnerRessource(TypeGenreRessource AGenre, uint32_t ANumero);
// DecoderSelection of that kind's selection, the genres as bytes.
bool DecoderSelectionDuGenre(TypeGenreAffichageListe AGenre, uint32_t ACode, uint32_t& ANumeroMere,
                             uint8_t& AGenreMere, uint32_t& ANumeroFille, uint8_t& AGenreFille);
// Refreshes the display engine's layout while a list of kind 1 to 9 is shown.
void RafraichirCompositionDesListes();
