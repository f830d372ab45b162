#include "verification/tables/VerificateurHistorique.h"

#include "declarations/assessment/ServicesHistoriques.h"
#include "foundation/rtl/Format.h"
#include "queries/notes/RequetesCalculMoyenne.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

#include <algorithm>

TLX_CLASS_IMPL(TVerificateurHistorique_Base)
TLX_CLASS_IMPL(TVerificateurHistorique)
TLX_CLASS_IMPL(TVerificateurEstPereHistorique)
TLX_VERIFICATEUR_TABLE(TVerificateurHistorique, TXiHistorique)

void TVerificateurHistorique_Base::AjouterVerificateurs() {
    // In the order the fields are declared: the father, pupil, subject, subject group, teacher,
    // establishment, class and level.
    DeclarerSuppressions({u"IdentHistoriquePere", u"NumeroEleve"});
    DeclarerModifications({u"NumeroMatiere"});
    DeclarerSuppressions({u"NumeroMetaMatiere", u"NumeroProfesseur"});
    DeclarerModifications({u"NumeroEtablissement"});
    DeclarerSuppressions({u"NumeroClasse", u"NumeroNiveau"});
}

void TVerificateurHistorique::AjouterVerificateurs() {
    TVerificateurHistorique_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurEstPereHistorique);
}

String TVerificateurEstPereHistorique::TexteMatiere(const TypeHistorique& AHistorique) const {
    TypeMatiere matiere;
    if (!BaseXiBrv()->XiMatiere()->TryLireArticle(AHistorique.NumeroMatiere, matiere)) return {};
    return Format(u"matiere %s /%s", matiere.Code, matiere.Libelle);
}

String TVerificateurEstPereHistorique::TexteEleve(const TypeHistorique& AHistorique) const {
    TBaseXiBrv* base = BaseXiBrv();
    if (AHistorique.GenreEleveHistorique == EH_EleveHistorique) {
        TypeEleveHistorique eleve;
        if (!base->XiEleveHistorique()->TryLireArticle(AHistorique.NumeroEleve, eleve)) return {};
        return Format(u"élève %s*", base->RequetesVisuEleveHistorique()->LibelleEleveHistorique(eleve, MNP_Nom_Prenom));
    }
    return Format(u"élève %s ", base->RequetesVisuEleve()->LibelleEleve(AHistorique.NumeroEleve, MNP_Nom_Prenom));
}

void TVerificateurEstPereHistorique::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiHistorique* historiques = BaseXiBrv()->XiHistorique();
    TypeHistorique h;
    if (!historiques->TryLireArticle(ANumeroArticle, h)) return;
    bool incoherent = h.EstPere ? h.IdentHistoriquePere != h.Ident : h.IdentHistoriquePere == h.Ident;
    if (!incoherent && !h.EstPere) {
        // A child that another entry takes for its father.
        TypeHistorique cle{};
        cle.IdentHistoriquePere = h.Ident;
        auto p = historiques->IndexPere->ParcoursDepuisCle(cle, 1);
        incoherent = p.Suivant() && p.Article().IdentHistoriquePere == h.Ident;
    }
    if (incoherent)
        GenerationErreurStandard(Format(u"Valeur EstPere Incohérente dans l'Historique année %u %s %s", h.Annee,
                                        TexteMatiere(h), TexteEleve(h)),
                                 ANumeroArticle, AResultat);
}

uint32_t TVerificateurEstPereHistorique::Pere(const TypeHistorique& AHistorique) const {
    TXiHistorique* historiques = BaseXiBrv()->XiHistorique();
    TypeHistorique cle{};
    cle.Annee = AHistorique.Annee;
    cle.NumeroNiveau = AHistorique.NumeroNiveau;
    cle.GenreEleveHistorique = AHistorique.GenreEleveHistorique;
    cle.NumeroEleve = AHistorique.NumeroEleve;
    cle.NumeroMetaMatiere = AHistorique.NumeroMetaMatiere;
    for (auto p = historiques->IndexCle->ParcoursDepuisCle(cle, 5); p.Suivant();) {
        const TypeHistorique& h = p.Article();
        if (h.Annee != cle.Annee || h.NumeroNiveau != cle.NumeroNiveau ||
            h.GenreEleveHistorique != cle.GenreEleveHistorique || h.NumeroEleve != cle.NumeroEleve ||
            h.NumeroMetaMatiere != cle.NumeroMetaMatiere)
            break;
        if (h.EstPere) return p.Numero();
    }
    return 0;
}

uint16_t TVerificateurEstPereHistorique::MoyennePonderee(uint16_t ANoteFils, uint32_t AOccurrence,
                                                         uint16_t ANotePere) const {
    // Weights in the mark form: w stands as w x 256, the father's weight 1 as 256; the
    // coefficients count only in the average with rules (neutral best and worst factors).
    TRequetesCalculMoyenne* calcul = BaseXiBrv()->RequetesCalculMoyenne();
    TypeTableauDeNotes notes;
    notes.PreparerTableauDeNotes();
    const uint16_t poids = uint16_t(std::min<uint32_t>(AOccurrence * 256u, 0xFF00u));
    calcul->AjouterNote(ANoteFils, poids, false, false, false, calcul->NoteMaximale(), false, notes);
    calcul->AjouterNote(ANotePere, 256, false, false, false, calcul->NoteMaximale(), false, notes);
    const uint16_t moyenne = calcul->Moyenne(notes, true, 256, 256, Type_Arrondi::PasDArrondi);
    notes.ViderTables();
    return moyenne;
}

void TVerificateurEstPereHistorique::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                              ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    // One attempt per article and pass: what it could not mend is reported again, then left.
    if (AOptions.NombreCorrections != 1) {
        AOptions.Continuer = false;
        return;
    }
    AOptions.Continuer = true;
    TXiHistorique* historiques = BaseXiBrv()->XiHistorique();
    TypeHistorique a;
    if (!historiques->TryLireArticle(ANumeroArticle, a)) return;
    std::vector<uint32_t> fils;
    {
        TypeHistorique cle{};
        cle.IdentHistoriquePere = a.Ident;
        cle.EstPere = false;
        for (auto p = historiques->IndexPere->ParcoursDepuisCle(cle, 2); p.Suivant();) {
            if (p.Article().IdentHistoriquePere != a.Ident || p.Article().EstPere) break;
            fils.push_back(p.Numero());
        }
    }
    const uint32_t f = Pere(a);
    if (f == 0) return;
    TypeHistorique pere;
    historiques->LireArticle(f, pere);
    ComPtr<IServiceHistorique> service = TFournisseurVerification::Service<IServiceHistorique>(BaseXiBrv());
    a.IdentHistoriquePere = pere.Ident;
    a.EstPere = pere.Ident == a.Ident;
    service->Modifier(ANumeroArticle, a);
    // The entry can be the father of its own group: written back from a record read before
    // the entry was mended, it would point elsewhere again.
    historiques->LireArticle(f, pere);
    if (std::find(fils.begin(), fils.end(), ANumeroArticle) == fils.end()) fils.push_back(ANumeroArticle);
    std::sort(fils.begin(), fils.end());
    String texte = Format(u"Article historique %d corrigé année %u %s : ", ANumeroArticle, a.Annee, TexteMatiere(a));
    for (uint32_t c : fils) {
        TypeHistorique r;
        historiques->LireArticle(c, r);
        service->ModifierIdentPere(c, pere.Ident);
        pere.MoyenneEleve = MoyennePonderee(r.MoyenneEleve, r.Occurrence, pere.MoyenneEleve);
        pere.MoyenneClasse = MoyennePonderee(r.MoyenneClasse, r.Occurrence, pere.MoyenneClasse);
        if (pere.NumeroMatiere != 0 && pere.NumeroMatiere != r.NumeroMatiere) pere.NumeroMatiere = 0;
        if (pere.NumeroMatiere != 0 && (pere.NumeroProfesseur != r.NumeroProfesseur ||
                                        pere.GenreProfesseurHistorique != r.GenreProfesseurHistorique)) {
            pere.NumeroProfesseur = 0;
            pere.GenreProfesseurHistorique = TypeGenreProfesseurHistorique(0);
        }
        if (pere.NumeroClasse != 0 && pere.NumeroClasse != r.NumeroClasse) pere.NumeroClasse = 0;
        service->Modifier(f, pere);
        texte = Format(u"%s ajout de l'historique %d à l'historique parent %d année %u", texte, c, f, pere.Annee);
    }
    GenerationErreurStandard(texte, ANumeroArticle, AResultat);
}
