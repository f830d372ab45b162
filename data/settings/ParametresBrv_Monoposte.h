#pragma once
// The two consultation modes of the timetable ("MON"): for each mode a password, held only
// enciphered, and the features open in that mode.
//
// Password changes are published (in their enciphered text form) but not applied from a change
// broadcast by another copy: a consultation password stays with the copy of the base it was set
// on. The replay of the base file's own journal is no other copy: it takes the change back, so
// that a password committed since the last full save outlives a restart. The feature sets
// change through their setters only and publish nothing.

#include "data/settings/ParametresBrv.h"
#include "foundation/crypto/LoginChiffre.h"

// The features open in a consultation mode.
struct TypeFonctionnalitesConsultTlx {
    bool FStructuresTRMD = false;
    bool FConseils = false;
    bool FAutoriserModifImp = false;
    bool FServices = false;
    bool FAvecVSProf = false;
    bool FAbsences = false;
    bool FAvecMotifAbsProf = false;
    bool FAvecOngletProf = false;
    bool FAvecRencontre = false;
    uint32_t FNbSemainesAvant = 0; // weeks before the current one that may be consulted
    uint32_t FNbSemainesApres = 0; // weeks after it
    bool FImpression = false;
    bool FDonneesPersonnellesProf = false;
    bool FDonneesPersonnellesEleve = false;
    bool FAccesCourrierSMS = false;
    bool FAvecBilanTlx = false;
    friend bool operator==(const TypeFonctionnalitesConsultTlx&, const TypeFonctionnalitesConsultTlx&) = default;
};
TLX_RECORD(TypeFonctionnalitesConsultTlx, FStructuresTRMD, FConseils, FAutoriserModifImp, FServices, FAvecVSProf,
           FAbsences, FAvecMotifAbsProf, FAvecOngletProf, FAvecRencontre, FNbSemainesAvant, FNbSemainesApres,
           FImpression, FDonneesPersonnellesProf, FDonneesPersonnellesEleve, FAccesCourrierSMS, FAvecBilanTlx)

// The same features as bases of earlier versions keep them.
struct TypeAnciennesFonctionnalitesConsultTlx {
    bool FStructuresTRMD = false;
    bool FConseils = false;
    bool FAutoriserModifImp = false;
    bool FServices = false;
    bool FAvecVSProf = false;
    bool FAbsences = false;
    bool FAvecMotifAbsProf = false;
    bool FAvecOngletProf = false;
    bool FAvecRencontre = false;
    uint32_t FNbSemainesAvant = 0;
    uint32_t FNbSemainesApres = 0;
    bool FImpression = false;
    bool FDonneesPersonnellesProf = false;
    friend bool operator==(const TypeAnciennesFonctionnalitesConsultTlx&,
                           const TypeAnciennesFonctionnalitesConsultTlx&) = default;
};
TLX_RECORD(TypeAnciennesFonctionnalitesConsultTlx, FStructuresTRMD, FConseils, FAutoriserModifImp, FServices,
           FAvecVSProf, FAbsences, FAvecMotifAbsProf, FAvecOngletProf, FAvecRencontre, FNbSemainesAvant,
           FNbSemainesApres, FImpression, FDonneesPersonnellesProf)

// The rights of a connected user: the standard features and the complete ones.
void InitialiserFonctionnalitesConsultStandard(TypeFonctionnalitesConsultTlx& AFonctionnalites);
void InitialiserFonctionnalitesConsultCompletes(TypeFonctionnalitesConsultTlx& AFonctionnalites);

class TParametresMonoposte : public TParametresBrv {
    TLX_CLASS(TParametresMonoposte, TParametresBrv)
public:
    enum : uint32_t { opMotDePasseMode1 = 0, opMotDePasseMode2 = 1 };
    static constexpr const char16_t* cEtiquette = u"MON";

    // Mode numbers 1 and 2.
    struct TValeurs {
        TypeMotDePasseChiffre MotDePasseMode1;
        TypeMotDePasseChiffre MotDePasseMode2;
        TypeAnciennesFonctionnalitesConsultTlx AnciennesFonctionnalitesConsultMode1;
        TypeAnciennesFonctionnalitesConsultTlx AnciennesFonctionnalitesConsultMode2;
        TypeFonctionnalitesConsultTlx FonctionnalitesConsultMode1;
        TypeFonctionnalitesConsultTlx FonctionnalitesConsultMode2;
    };

    String Etiquette() const override { return cEtiquette; }
    // Passwords compare by their enciphered bytes and mode.
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    // Both passwords empty, the older features at their defaults, then
    // InitialiserFonctionnalitesConsult.
    void InitialiserValeurs() override;
    // Inside the replay of the base file's journal (TPorteeRejeuJournal), the password of the
    // operation's mode, from its text form; elsewhere nothing: consultation settings are not
    // taken from another copy. A text that is no password's raises EConvertError.
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    // Mode 1 and mode 2 features back to their defaults; neither backed up nor published.
    void InitialiserFonctionnalitesConsult();

    // Mode 1 or 2; the empty password for any other number.
    const TypeMotDePasseChiffre& MotDePasse(uint32_t ANumeroMode) const;
    // ANumeroMode 1 or 2 (any other changes nothing). A password other than the stored one
    // (bytes or mode) is stored and published, operation ANumeroMode - 1, in its text form.
    void SetMotDePasse(const TypeMotDePasseChiffre& AMotDePasse, uint32_t ANumeroMode);
    // ANumeroMode counts from 0 here (0 for mode 1, 1 for mode 2; any other changes nothing);
    // backed up when different, never published.
    void SetFonctionnalitesConsult(uint32_t ANumeroMode, const TypeFonctionnalitesConsultTlx& AFonctionnalites);
    void SetAnciennesFonctionnalitesConsult(uint32_t ANumeroMode,
                                            const TypeAnciennesFonctionnalitesConsultTlx& AFonctionnalites);

private:
    TValeurs F;
};
