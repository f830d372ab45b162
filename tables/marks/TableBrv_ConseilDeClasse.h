#pragma once
// The class councils: each held in a council session and placed in the timetable by one
// course of status ConseilDeClasse (a course carries at most one council).

#include "foundation/rtl/DateTime.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

class TXiCours;
class TXiSessionConseil;

// The system colour of button faces.
inline constexpr TColor CouleurFaceBouton = TColor(0xFF00000Fu);

struct TypeConseilDeClasse {
    uint32_t Ident;
    uint32_t NumeroSession;
    uint32_t NumeroCours; // unique
    TDateTime ClotureNotes;
    TColor CouleurConseil;
    bool EstExtrait; // in the users' current selection
};
TLX_RECORD(TypeConseilDeClasse, Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil, EstExtrait)

class TXiConseilDeClasse_Base : public TXiClientServeur<TypeConseilDeClasse> {
    TLX_CLASS(TXiConseilDeClasse_Base, TXiClientServeur<TypeConseilDeClasse>)
public:
    TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeConseilDeClasse>* IndexSessionCours;
    TIndexComparaison<TypeConseilDeClasse>* IndexCours; // unique
    TIndexComparaison<TypeConseilDeClasse>* IndexSessionExtrait;

protected:
    TXiCours* FCours;
    TXiSessionConseil* FSessions;
};

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
    TLX_CLASS(TXiConseilDeClasse, TXiConseilDeClasse_Base)
public:
    using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiConseilDeClasse(FCours, FSessions); }
    // Extracted, coloured like button faces.
    void RemplirArticleDefaut(TypeConseilDeClasse& ARecord) override;

    uint32_t ConseilDuCours(uint32_t ACours);
    // The extracted councils first.
    std::vector<uint32_t> ConseilsDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionExtrait, &TypeConseilDeClasse::NumeroSession, ASession);
    }
};
