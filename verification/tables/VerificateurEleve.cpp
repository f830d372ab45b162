#include "verification/tables/VerificateurEleve.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "verification/rules/FournisseurVerification.h"
#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/tables/IdentiteSansBlancs.h"

#include <set>

TLX_CLASS_IMPL(TVerificateurEleve_Base)
TLX_CLASS_IMPL(TVerificateurEleve)
TLX_CLASS_IMPL(TVerificateurNomPrenomEleveSansTrim)
TLX_CLASS_IMPL(TVerificateurDivisionGEPDEleve)
TLX_CLASS_IMPL(TVerificateurClasseDEleve)
TLX_CLASS_IMPL(TVerificateurDateSortieEtabDEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurEleve, TXiEleve)

void TVerificateurEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCivilite", u"InfoNaissance.NumeroVilleNaissance", u"InfoNaissance.NumeroPaysNat",
                           u"InfoNaissance.NumeroPaysNaissance", u"NumeroCoordonnees", u"ScolariteActive.NumeroMEF",
                           u"ScolariteActive.NumeroRegimeEleve", u"ScolariteActive.NumeroStatutEleve",
                           u"ScolaritePrecedente.NumeroMEF", u"ScolaritePrecedente.NumeroStatutEleve",
                           u"ScolaritePrecedente.NumeroEtablissement", u"NumeroDefautEtablissementBase",
                           u"NumeroDernierEtablissement", u"NumeroProvenance", u"NumeroMotifDeSortie",
                           u"NumeroExamenScolaire", u"NumeroDossierMedical", u"NumeroAuthentifiantCAS",
                           u"NumeroCompagnieAssurance", u"NumeroMutuelle", u"NumeroRaisonNonCotisationMutuelle",
                           u"NumeroEleveGEP", u"NumeroRazeVer", u"NumeroFichierExternePhoto"});
    const auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"ScolariteActive.NumeroRegimeSortie"},
                          [base] { return base->XiRegimeSortie()->NumeroRegimeSortieParDefaut(); });
    for (const char16_t* champ : {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"})
        DeclarerCorrecteur(new TCorrecteurAuthentifiantDEleve(champ));
}

void TVerificateurEleve::AjouterVerificateurs() {
    TVerificateurEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNomPrenomEleveSansTrim);
    AjouterVerificationArticle(new TVerificateurDivisionGEPDEleve);
    AjouterVerificationArticle(new TVerificateurClasseDEleve);
    AjouterVerificationArticle(new TVerificateurDateSortieEtabDEleve);
}

namespace verificateur_eleve {

String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }

} // namespace verificateur_eleve

void TVerificateurNomPrenomEleveSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const TypeEleve e = Article<TypeEleve>(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&e.Nom, &e.Prenom})) return;
    if (BaseXiBrv()->XiEleve()->ChercherParIdentite(Trim(e.Nom), Trim(e.Prenom), e.InfoNaissance.Date) != 0)
        AResultat = new TErreur(u"L'élève numéro " + verificateur_eleve::Numero(ANumeroArticle) + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom ou prénom de l'élève numéro " + verificateur_eleve::Numero(ANumeroArticle) + u" contient des espaces");
}

void TVerificateurNomPrenomEleveSansTrim::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                   ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceEleve> eleves = TFournisseurVerification::Service<IServiceEleve>(BaseXiBrv());
    if (AOptions.NombreCorrections == 1) {
        TypeEleve e = Article<TypeEleve>(ANumeroArticle);
        TXiEleve* table = BaseXiBrv()->XiEleve();
        TIdentiteSansBlancs::Rendre({&e.Nom, &e.Prenom}, [&](const String& ASuffixe) {
            return table->ChercherParIdentite(e.Nom + ASuffixe, e.Prenom + ASuffixe, e.InfoNaissance.Date) == 0;
        });
        eleves->ModifierSurModele(ANumeroArticle, e, false, false, false, false, false);
        AResultat = new TErreur(u"Correction nom et prénom de l'élève numéro " + verificateur_eleve::Numero(ANumeroArticle));
        AOptions.Continuer = true;
        return;
    }
    AOptions.SetArretDemande(true);
    const String numero = Format(u" numéro %d", ANumeroArticle);
    try {
        eleves->Supprimer(ANumeroArticle, true);
        AResultat = new TErreur(u"Suppression de l'élève" + numero);
    } catch (const Exception&) {
        AResultat = new TErreur(u"Suppression impossible pour l'élève" + numero);
    }
}

void TVerificateurDivisionGEPDEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    const TypeEleve e = Article<TypeEleve>(ANumeroArticle);
    if (e.NomDivisionGEP.empty()) return;
    TXiDivisionGEP* divisions = BaseXiBrv()->XiDivisionGEP();
    for (uint32_t d : *divisions) {
        TypeDivisionGEP division;
        divisions->LireArticle(d, division);
        if (division.Nom == e.NomDivisionGEP) return;
    }
    AResultat = new TErreur(u"NomDivisionGEP incorrect pour l'élève numéro " + verificateur_eleve::Numero(ANumeroArticle));
}

void TVerificateurDivisionGEPDEleve::CorrigerArticle(void* ARecord) {
    static_cast<TypeEleve*>(ARecord)->NomDivisionGEP.clear();
}

void TVerificateurClasseDEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TXiRelationRessourceEleve* liens = base->XiRelationRessourceEleve();
    const std::vector<uint32_t> classes = liens->NumerosRelationsDeLEleveSurPeriodeParParcours(
        ANumeroArticle, TypeGenreRessource::Classe, TDateTime(-1e9), TDateTime(1e9));
    std::set<uint32_t> chevauchants;
    TypeRelationRessourceEleve lien{};
    for (size_t i = 0; i < classes.size(); ++i) {
        const TDateTime finPrecedente = lien.DateFin;
        liens->LireArticle(classes[i], lien);
        if (i > 0 && double(lien.DateDebut) <= double(finPrecedente)) {
            chevauchants.insert(classes[i - 1]);
            chevauchants.insert(classes[i]);
        }
    }
    if (chevauchants.empty()) return;
    String texte = u"L'élève " + base->RequetesVisuEleve()->LibelleEleve(ANumeroArticle, MNP_Nom_Prenoms) +
                   u" est dans plusieurs classes à la même date : ";
    for (uint32_t n : chevauchants) {
        liens->LireArticle(n, lien);
        TypeClasse classe{};
        base->XiClasse()->TryLireArticle(lien.NumeroRessource, classe);
        texte = Format(u"%s %s Relation %d : %s - %s -> %s", texte, u"\r\n", n, DateToStr(lien.DateDebut),
                       DateToStr(lien.DateFin), classe.Nom);
    }
    GenerationErreurStandard(texte, ANumeroArticle, AResultat);
}

void TVerificateurClasseDEleve::Corriger(uint32_t, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
}

void TVerificateurDateSortieEtabDEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeEleve e{};
    if (!base->XiEleve()->TryLireArticle(ANumeroArticle, e)) {
        AResultat = new TErreur(u"Article inexistant");
        return;
    }
    if (double(e.DateSortieEtablissement) <= 0) return;
    const TDateTime debut = base->ParametresAnnee()->PremiereDate(), fin = base->ParametresAnnee()->DerniereDate();
    const TDateTime derniere = base->RequetesEleve()->DerniereDateDeClasseDeLEleve(ANumeroArticle, debut, fin);
    const bool classe = !base->RequetesEleve()->ClassesDeLEleve(ANumeroArticle, debut, fin).Count() == 0;
    if (!((double(derniere) == 0 && classe) || double(e.DateSortieEtablissement) < double(derniere))) return;
    GenerationErreurStandard(
        Format(u"La date de sortie de l'établissement de l'élève %s (%s) est différente de celle de sortie de la "
               u"dernière classe de l'élève (%s).",
               base->RequetesVisuEleve()->LibelleEleve(ANumeroArticle, MNP_Nom_Prenom), DateToStr(e.DateSortieEtablissement),
               DateToStr(derniere)),
        ANumeroArticle, AResultat);
}

void TVerificateurDateSortieEtabDEleve::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                 ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeEleve e{};
    if (!base->XiEleve()->TryLireArticle(ANumeroArticle, e)) {
        AResultat = new TErreur(u"Article inexistant");
        return;
    }
    try {
        TFournisseurVerification::Service<IServiceEleve>(base)->ModifierDateSortieEtablissement(ANumeroArticle, e.DateSortieEtablissement, true);
        GenerationErreurStandard(Format(u"date de sortie de classe corriée pour l'élève %s",
                                        base->RequetesVisuEleve()->LibelleEleve(ANumeroArticle, MNP_Nom_Prenom)),
                                 ANumeroArticle, AResultat);
    } catch (const Exception& e) {
        GenerationErreurStandard(e.Message(), ANumeroArticle, AResultat);
        AOptions.Continuer = false;
    }
}
