#include "data/settings/ParametresBrv_Monoposte.h"

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresMonoposte)

namespace {

bool MemeMotDePasse(const TypeMotDePasseChiffre& A, const TypeMotDePasseChiffre& B) {
    return A.FValeurChiffree == B.FValeurChiffree && A.FModeComparaison == B.FModeComparaison;
}

bool ModeValide(uint32_t ANumeroMode) {
    return ANumeroMode == 1 || ANumeroMode == 2;
}

void FixerBooleens(TypeFonctionnalitesConsultTlx& F, bool AValeur) {
    for (bool* b : {&F.FStructuresTRMD, &F.FConseils, &F.FAutoriserModifImp, &F.FServices, &F.FAvecVSProf,
                    &F.FAbsences, &F.FAvecMotifAbsProf, &F.FAvecOngletProf, &F.FAvecRencontre, &F.FImpression,
                    &F.FDonneesPersonnellesProf, &F.FDonneesPersonnellesEleve, &F.FAccesCourrierSMS,
                    &F.FAvecBilanTlx})
        *b = AValeur;
}

} // namespace

void InitialiserFonctionnalitesConsultStandard(TypeFonctionnalitesConsultTlx& F) {
    FixerBooleens(F, true);
    F.FAccesCourrierSMS = false;
    F.FNbSemainesAvant = 0;
    F.FNbSemainesApres = 1;
}

void InitialiserFonctionnalitesConsultCompletes(TypeFonctionnalitesConsultTlx& F) {
    FixerBooleens(F, true);
    F.FNbSemainesAvant = 52;
    F.FNbSemainesApres = 52;
}

bool TParametresMonoposte::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresMonoposte*>(&AAutre);
    if (!autre) return false;
    const TValeurs& a = autre->F;
    return MemeMotDePasse(a.MotDePasseMode1, F.MotDePasseMode1) &&
           MemeMotDePasse(a.MotDePasseMode2, F.MotDePasseMode2) &&
           a.AnciennesFonctionnalitesConsultMode1 == F.AnciennesFonctionnalitesConsultMode1 &&
           a.AnciennesFonctionnalitesConsultMode2 == F.AnciennesFonctionnalitesConsultMode2 &&
           a.FonctionnalitesConsultMode1 == F.FonctionnalitesConsultMode1 &&
           a.FonctionnalitesConsultMode2 == F.FonctionnalitesConsultMode2;
}

void TParametresMonoposte::InitialiserValeurs() {
    F.MotDePasseMode1 = TypeMotDePasseChiffre();
    F.MotDePasseMode2 = TypeMotDePasseChiffre();

    TypeAnciennesFonctionnalitesConsultTlx& ancien1 = F.AnciennesFonctionnalitesConsultMode1;
    ancien1 = TypeAnciennesFonctionnalitesConsultTlx();
    for (bool* b : {&ancien1.FStructuresTRMD, &ancien1.FConseils, &ancien1.FAutoriserModifImp, &ancien1.FServices,
                    &ancien1.FAvecVSProf, &ancien1.FAbsences, &ancien1.FAvecMotifAbsProf, &ancien1.FImpression})
        *b = true;
    ancien1.FNbSemainesApres = 1;
    F.AnciennesFonctionnalitesConsultMode2 = TypeAnciennesFonctionnalitesConsultTlx();
    F.AnciennesFonctionnalitesConsultMode2.FNbSemainesApres = 1;

    InitialiserFonctionnalitesConsult();
}

void TParametresMonoposte::InitialiserFonctionnalitesConsult() {
    TypeFonctionnalitesConsultTlx& mode1 = F.FonctionnalitesConsultMode1;
    mode1 = TypeFonctionnalitesConsultTlx();
    for (bool* b : {&mode1.FStructuresTRMD, &mode1.FAutoriserModifImp, &mode1.FServices, &mode1.FAvecVSProf,
                    &mode1.FAvecRencontre, &mode1.FImpression, &mode1.FDonneesPersonnellesProf,
                    &mode1.FDonneesPersonnellesEleve, &mode1.FAvecBilanTlx})
        *b = true;
    // As the older features of mode 1 had them: councils, absences and their reasons open,
    // the teachers' tab closed.
    mode1.FConseils = true;
    mode1.FAbsences = true;
    mode1.FAvecMotifAbsProf = true;
    mode1.FAvecOngletProf = false;
    mode1.FNbSemainesApres = 1;

    F.FonctionnalitesConsultMode2 = TypeFonctionnalitesConsultTlx();
    F.FonctionnalitesConsultMode2.FNbSemainesApres = 1;
}

void TParametresMonoposte::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    if (!TPorteeRejeuJournal::EnCours()) return;
    if (AOperation != opMotDePasseMode1 && AOperation != opMotDePasseMode2) return;
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaineHexa(P.GetChaine(u""));
    SetMotDePasse(motDePasse, AOperation + 1);
}

const TypeMotDePasseChiffre& TParametresMonoposte::MotDePasse(uint32_t ANumeroMode) const {
    static const TypeMotDePasseChiffre vide;
    if (ANumeroMode == 1) return F.MotDePasseMode1;
    if (ANumeroMode == 2) return F.MotDePasseMode2;
    return vide;
}

void TParametresMonoposte::SetMotDePasse(const TypeMotDePasseChiffre& AMotDePasse, uint32_t ANumeroMode) {
    if (!ModeValide(ANumeroMode)) return;
    TypeMotDePasseChiffre& stocke = ANumeroMode == 1 ? F.MotDePasseMode1 : F.MotDePasseMode2;
    if (MemeMotDePasse(stocke, AMotDePasse)) return;
    AvantModification();
    stocke = AMotDePasse;
    Publier(ANumeroMode - 1, {ParametreString(AMotDePasse.EnChaineHexa())});
}

void TParametresMonoposte::SetFonctionnalitesConsult(uint32_t ANumeroMode,
                                                     const TypeFonctionnalitesConsultTlx& AFonctionnalites) {
    if (ANumeroMode > 1) return;
    Changer(ANumeroMode == 0 ? F.FonctionnalitesConsultMode1 : F.FonctionnalitesConsultMode2, AFonctionnalites);
}

void TParametresMonoposte::SetAnciennesFonctionnalitesConsult(
    uint32_t ANumeroMode, const TypeAnciennesFonctionnalitesConsultTlx& AFonctionnalites) {
    if (ANumeroMode > 1) return;
    Changer(ANumeroMode == 0 ? F.AnciennesFonctionnalitesConsultMode1 : F.AnciennesFonctionnalitesConsultMode2,
            AFonctionnalites);
}
