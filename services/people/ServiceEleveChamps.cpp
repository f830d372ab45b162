// The field setters of the pupil service: each reads the pupil, sets its field (after the checks
// its row below names) and writes the pupil back; its array form runs it on each pupil.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/crypto/Aleatoire.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServiceEleve.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "foundation/rtl/Format.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"

#include <algorithm>
#include <iterator>

namespace {

// A value from a peer beyond the enumeration is refused before anything is read.
void VerifierTroisEtats(Type3Etats AValeur) {
    TServiceBrivel::VerifierEnumeration(AValeur, TE_Non);
}

} // namespace

// One setter and, with TABLEAU_ELEVE, its array form: Corps sets the pupil's field e from the
// value; Verification runs first (the value's checks); Defaut asks the default-article check.
#define SETTER_ELEVE(Nom, TypeValeur, Valeur, Defaut, Verification, Corps)                                  \
    void TServiceEleve::Nom(uint32_t ANumeroEleve, TypeValeur Valeur) {                                       \
        Verification;                                                                                         \
        ModifierChamp(ANumeroEleve, Defaut, [&](TypeEleve& e) { Corps; });                                    \
    }
#define TABLEAU_ELEVE(Nom, TypeValeur, Valeur)                                                                \
    ComPtr<IResultat> TServiceEleve::Nom##Tableau(std::span<const uint32_t> ATableauEleves, TypeValeur Valeur, \
                                                  TypeOptionOperationTableau AOption) {                       \
        return Tableau(ATableauEleves, AOption, [&](uint32_t n) { Nom(n, Valeur); });                        \
    }

#define REF(Table) VerifierReferenceOuZero(Base()->Table(), v)

SETTER_ELEVE(ModifierAppel, bool, v, false, (void)0, e.Appel = v)
TABLEAU_ELEVE(ModifierAppel, bool, v)
SETTER_ELEVE(ModifierAPER, Type3Etats, v, true, VerifierTroisEtats(v), e.APER = v)
TABLEAU_ELEVE(ModifierAPER, Type3Etats, v)
SETTER_ELEVE(ModifierDateAPER, const TDateTime&, v, true, (void)0, e.DateAPER = v)
TABLEAU_ELEVE(ModifierDateAPER, const TDateTime&, v)
SETTER_ELEVE(ModifierAPS, Type3Etats, v, true, VerifierTroisEtats(v), e.APS = v)
TABLEAU_ELEVE(ModifierAPS, Type3Etats, v)
SETTER_ELEVE(ModifierDateAPS, const TDateTime&, v, true, (void)0, e.DateAPS = v)
TABLEAU_ELEVE(ModifierDateAPS, const TDateTime&, v)
SETTER_ELEVE(ModifierASSR1, Type3Etats, v, false, VerifierTroisEtats(v), e.ASSR1 = v;
             if (v != TE_Oui) e.DateASSR1 = TDateTime(0))
TABLEAU_ELEVE(ModifierASSR1, Type3Etats, v)
SETTER_ELEVE(ModifierDateASSR1, const TDateTime&, v, false, (void)0, e.DateASSR1 = v)
TABLEAU_ELEVE(ModifierDateASSR1, const TDateTime&, v)
SETTER_ELEVE(ModifierASSR2, Type3Etats, v, false, VerifierTroisEtats(v), e.ASSR2 = v;
             if (v != TE_Oui) e.DateASSR2 = TDateTime(0))
TABLEAU_ELEVE(ModifierASSR2, Type3Etats, v)
SETTER_ELEVE(ModifierDateASSR2, const TDateTime&, v, false, (void)0, e.DateASSR2 = v)
TABLEAU_ELEVE(ModifierDateASSR2, const TDateTime&, v)
SETTER_ELEVE(ModifierPSC1, Type3Etats, v, false, VerifierTroisEtats(v), e.PSC1 = v;
             if (v != TE_Oui) e.DatePSC1 = TDateTime(0))
TABLEAU_ELEVE(ModifierPSC1, Type3Etats, v)
SETTER_ELEVE(ModifierDatePSC1, const TDateTime&, v, false, (void)0, e.DatePSC1 = v)
TABLEAU_ELEVE(ModifierDatePSC1, const TDateTime&, v)
SETTER_ELEVE(ModifierNiveauASSR, TypeNiveauASSR, v, false,
             VerifierEnumeration(v, ASSR_Tous),
             e.ASSR1 = (v == ASSR_Niveau1 || v == ASSR_Tous) ? TE_Oui : TE_Inconnu;
             e.ASSR2 = (v == ASSR_Niveau2 || v == ASSR_Tous) ? TE_Oui : TE_Inconnu)
TABLEAU_ELEVE(ModifierNiveauASSR, TypeNiveauASSR, v)
SETTER_ELEVE(ModifierCivilite, uint32_t, v, false, (void)0, e.NumeroCivilite = v)
TABLEAU_ELEVE(ModifierCivilite, uint32_t, v)
SETTER_ELEVE(ModifierNomClasseScolaritePrecedente, const String&, v, false, (void)0, e.ScolaritePrecedente.NomClasse = v)
TABLEAU_ELEVE(ModifierNomClasseScolaritePrecedente, const String&, v)
SETTER_ELEVE(ModifierDernierEtablissement, uint32_t, v, false, REF(XiEtablissement), e.NumeroDernierEtablissement = v)
TABLEAU_ELEVE(ModifierDernierEtablissement, uint32_t, v)
SETTER_ELEVE(ModifierDossierMedical, uint32_t, v, false, REF(XiDossierMedical), e.NumeroDossierMedical = v)
SETTER_ELEVE(ModifierEleveGEP, uint32_t, v, false, REF(XiEleveGEP), e.NumeroEleveGEP = v)
TABLEAU_ELEVE(ModifierEleveGEP, uint32_t, v)
TABLEAU_ELEVE(ModifierEtablissementAnneePrecedente, uint32_t, v)
SETTER_ELEVE(ModifierEstDelegue, bool, v, false, (void)0, e.EstDelegue = v)
TABLEAU_ELEVE(ModifierEstDelegue, bool, v)
SETTER_ELEVE(ModifierIdPrv, uint32_t, v, false, (void)0, e.IdPrv = v)
SETTER_ELEVE(ModifierIdentSconet, uint32_t, v, false, (void)0, e.IdentSconet = v)
SETTER_ELEVE(ModifierMEFScolariteActive, uint32_t, v, false, REF(XiMEF), e.ScolariteActive.NumeroMEF = v)
TABLEAU_ELEVE(ModifierMEFScolariteActive, uint32_t, v)
TABLEAU_ELEVE(ModifierMEFScolaritePrecedente, uint32_t, v)
SETTER_ELEVE(ModifierMotifDeSortie, uint32_t, v, false, REF(XiMotifDeSortie), e.NumeroMotifDeSortie = v)
TABLEAU_ELEVE(ModifierMotifDeSortie, uint32_t, v)
SETTER_ELEVE(ModifierCompagnieAssurance, uint32_t, v, true, (void)0, e.NumeroCompagnieAssurance = v)
TABLEAU_ELEVE(ModifierCompagnieAssurance, uint32_t, v)
SETTER_ELEVE(ModifierPoliceAssurance, const String&, v, true, (void)0, e.PoliceAssurance = v)
SETTER_ELEVE(ModifierMutuelle, uint32_t, v, true, (void)0, e.NumeroMutuelle = v)
TABLEAU_ELEVE(ModifierMutuelle, uint32_t, v)
SETTER_ELEVE(ModifierCotisationMutuelle, Type3Etats, v, true, VerifierTroisEtats(v), e.CotisationMutuelle = v;
             if (v != TE_Non) e.NumeroRaisonNonCotisationMutuelle = 0)
TABLEAU_ELEVE(ModifierCotisationMutuelle, Type3Etats, v)
SETTER_ELEVE(ModifierRaisonNonCotisationMutuelle, uint32_t, v, true, (void)0, e.NumeroRaisonNonCotisationMutuelle = v;
             if (v != 0) e.CotisationMutuelle = TE_Non)
TABLEAU_ELEVE(ModifierRaisonNonCotisationMutuelle, uint32_t, v)
SETTER_ELEVE(ModifierNomDivisionGEP, const String&, v, false,
             if (!v.empty() && Base()->XiDivisionGEP()->PremiereDivisionParNomEtPartie(v, false) == 0 &&
                 Base()->XiDivisionGEP()->PremiereDivisionParNomEtPartie(v, true) == 0)
                 LeverArticleInexistant(Base()->XiDivisionGEP()),
             e.NomDivisionGEP = v)
TABLEAU_ELEVE(ModifierNomDivisionGEP, const String&, v)
SETTER_ELEVE(ModifierPaysNationalite, uint32_t, v, false, REF(XiPays), e.InfoNaissance.NumeroPaysNat = v)
TABLEAU_ELEVE(ModifierPaysNationalite, uint32_t, v)
SETTER_ELEVE(ModifierPaysNaissance, uint32_t, v, false, REF(XiPays), e.InfoNaissance.NumeroPaysNaissance = v)
TABLEAU_ELEVE(ModifierPaysNaissance, uint32_t, v)
SETTER_ELEVE(ModifierVilleNaissance, uint32_t, v, false, REF(XiVille), e.InfoNaissance.NumeroVilleNaissance = v)
TABLEAU_ELEVE(ModifierVilleNaissance, uint32_t, v)
SETTER_ELEVE(ModifierSexe, bool, v, false, (void)0, e.InfoNaissance.Sexe = v)
TABLEAU_ELEVE(ModifierSexe, bool, v)
SETTER_ELEVE(ModifierNumeroDansEtablissement, const String&, v, false, (void)0, e.NumeroDansEtablissement = v)
SETTER_ELEVE(ModifierNumeroDefautEtablissementBase, uint32_t, v, false, REF(XiEtablissementBase),
             e.NumeroDefautEtablissementBase = v)
SETTER_ELEVE(ModifierNumeroNational, const String&, v, false, (void)0, e.NumeroNational = v)
SETTER_ELEVE(ModifierPrenom2, const String&, v, false, (void)0, e.Prenom2 = Trim(v))
SETTER_ELEVE(ModifierPrenom3, const String&, v, false, (void)0, e.Prenom3 = Trim(v))
SETTER_ELEVE(ModifierProvenance, uint32_t, v, false, REF(XiProvenance), e.NumeroProvenance = v)
TABLEAU_ELEVE(ModifierProvenance, uint32_t, v)
SETTER_ELEVE(ModifierRedoublant, bool, v, false, (void)0, e.ScolariteActive.Redoublant = v)
TABLEAU_ELEVE(ModifierRedoublant, bool, v)
SETTER_ELEVE(ModifierRegimeSortie, uint32_t, v, false, REF(XiRegimeSortie), e.ScolariteActive.NumeroRegimeSortie = v)
TABLEAU_ELEVE(ModifierRegimeSortie, uint32_t, v)
SETTER_ELEVE(ModifierRencontresSepareesDesResponsables, bool, v, false, (void)0,
             e.RencontresSepareesDesResponsables = v)
TABLEAU_ELEVE(ModifierRencontresSepareesDesResponsables, bool, v)
SETTER_ELEVE(ModifierStatutEleveScolariteActive, uint32_t, v, false, REF(XiStatutEleve),
             e.ScolariteActive.NumeroStatutEleve = v)
TABLEAU_ELEVE(ModifierStatutEleveScolariteActive, uint32_t, v)
SETTER_ELEVE(ModifierStatutEleveScolaritePrecedente, uint32_t, v, false, REF(XiStatutEleve),
             e.ScolaritePrecedente.NumeroStatutEleve = v)
TABLEAU_ELEVE(ModifierStatutEleveScolaritePrecedente, uint32_t, v)
SETTER_ELEVE(ModifierAdhesionTransport, bool, v, false, (void)0, e.AdhesionTransport = v)
TABLEAU_ELEVE(ModifierAdhesionTransport, bool, v)
SETTER_ELEVE(ModifierDateDebutScolariteActive, const TDateTime&, v, false, (void)0,
             e.ScolariteActive.DateDebutScolarite = v)
TABLEAU_ELEVE(ModifierDateDebutScolariteActive, const TDateTime&, v)
SETTER_ELEVE(ModifierDateFinScolariteActive, const TDateTime&, v, false, (void)0, e.ScolariteActive.DateFinScolarite = v)
TABLEAU_ELEVE(ModifierDateFinScolariteActive, const TDateTime&, v)
SETTER_ELEVE(ModifierDateDebutScolaritePrecedente, const TDateTime&, v, false, (void)0,
             e.ScolaritePrecedente.DateDebutScolarite = v)
TABLEAU_ELEVE(ModifierDateDebutScolaritePrecedente, const TDateTime&, v)
SETTER_ELEVE(ModifierDateFinScolaritePrecedente, const TDateTime&, v, false, (void)0,
             e.ScolaritePrecedente.DateFinScolarite = v)
TABLEAU_ELEVE(ModifierDateFinScolaritePrecedente, const TDateTime&, v)
SETTER_ELEVE(ModifierNumeroChambre, const String&, v, true, (void)0, e.NumeroChambre = v)
SETTER_ELEVE(ModifierDortoir, const String&, v, true, (void)0, e.Dortoir = v)
SETTER_ELEVE(ModifierIdentifiantSelf, const String&, v, true, (void)0, e.IdentifiantSelf = v)
TABLEAU_ELEVE(ModifierOptionHistoireDesArts, bool, v)
TABLEAU_ELEVE(ModifierAvisChefDEtablissement, uint32_t, v)
TABLEAU_ELEVE(ModifierEvaluationA2LangueRegionale, uint32_t, v)
TABLEAU_ELEVE(ModifierOptionLangueRegionaleA2, bool, v)
TABLEAU_ELEVE(ModifierExamenScolaire, uint32_t, v)

#undef REF
#undef TABLEAU_ELEVE
#undef SETTER_ELEVE

// Written only when the value changes.
void TServiceEleve::ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) {
    VerifierReferenceOuZero(Base()->XiEtablissement(), ANumeroEtablissement);
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    if (e.ScolaritePrecedente.NumeroEtablissement == ANumeroEtablissement) return;
    e.ScolaritePrecedente.NumeroEtablissement = ANumeroEtablissement;
    Eleves()->ModifierArticle(ANumeroEleve, e);
}

void TServiceEleve::ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) {
    VerifierReferenceOuZero(Base()->XiMEF(), ANumeroMEF);
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    if (e.ScolaritePrecedente.NumeroMEF == ANumeroMEF) return;
    e.ScolaritePrecedente.NumeroMEF = ANumeroMEF;
    Eleves()->ModifierArticle(ANumeroEleve, e);
}

// Only a pupil who sits an exam takes the option.
void TServiceEleve::ModifierOptionHistoireDesArts(uint32_t ANumeroEleve, bool AOptionHistoireDesArts) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        if (e.NumeroExamenScolaire == 0) return;
        e.OptionHistoireDesArts = AOptionHistoireDesArts;
        Eleves()->ModifierArticle(ANumeroEleve, e);
    });
}

uint32_t TServiceEleve::LigneBrevet(uint32_t ANumeroEleve) const {
    return Base()->XiInfosBrevetEleve()->InfosP3DeLEleve(ANumeroEleve);
}

uint32_t TServiceEleve::CreerLigneBrevet(uint32_t ANumeroEleve) {
    ComPtr<IServiceInfosBrevetEleve> brevet;
    GetServiceInfosBrevetEleve(GetListeProxiesServices(), brevet);
    uint32_t numero = 0;
    brevet->Creer(ANumeroEleve, Base()->XiPalier()->PalierP3(),
                  Base()->RequetesCompetenceEleve()->RelationPilierLangueDeLEleve(ANumeroEleve), numero);
    return numero;
}

void TServiceEleve::ModifierAvisChefDEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroAvisChefDEtablissement) {
    Eleves()->VerifierArticle(ANumeroEleve, false);
    const uint32_t ligne = LigneBrevet(ANumeroEleve);
    if (ligne == 0) return;
    TXiInfosBrevetEleve* brevets = Base()->XiInfosBrevetEleve();
    TypeInfosBrevetEleve b;
    brevets->LireArticle(ligne, b);
    b.NumeroAvisChefDEtablissement = ANumeroAvisChefDEtablissement;
    brevets->ModifierArticle(ligne, b);
}

void TServiceEleve::ModifierEvaluationA2LangueRegionale(uint32_t ANumeroEleve, uint32_t AEvaluationA2LangueRegionale) {
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    if (!e.OptionLangueRegionaleA2) return;
    EnTransaction([&] {
        uint32_t ligne = LigneBrevet(ANumeroEleve);
        if (ligne == 0) ligne = CreerLigneBrevet(ANumeroEleve);
        ComPtr<IServiceInfosBrevetEleve> brevet;
        GetServiceInfosBrevetEleve(GetListeProxiesServices(), brevet);
        brevet->ModifierEvaluationA2LangueRegionale(ligne, AEvaluationA2LangueRegionale);
    });
}

void TServiceEleve::ModifierOptionLangueRegionaleA2(uint32_t ANumeroEleve, bool AOptionLangueRegionaleA2) {
    EnTransaction([&] {
        ModifierChamp(ANumeroEleve, false, [&](TypeEleve& e) { e.OptionLangueRegionaleA2 = AOptionLangueRegionaleA2; });
        ModifierEvaluationA2LangueRegionale(ANumeroEleve, AOptionLangueRegionaleA2 ? 1 : 0);
    });
}

// The exam's subject groups that the pupil follows change with it: the links to the groups of
// the old exam alone go, those of the new exam alone come, through the service of the pupils'
// subject groups.
void TServiceEleve::ModifierExamenScolaire(uint32_t ANumeroEleve, uint32_t ANumeroExamenScolaire) {
    VerifierReferenceOuZero(Base()->XiExamenScolaire(), ANumeroExamenScolaire);
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        const uint32_t ancien = e.NumeroExamenScolaire;
        e.NumeroExamenScolaire = ANumeroExamenScolaire;
        Eleves()->ModifierArticle(ANumeroEleve, e);
        IListeServicesInvocables* liste = GetListeProxiesServices();
        const uint32_t ligne = LigneBrevet(ANumeroEleve);
        if (ANumeroExamenScolaire != 0 && ligne == 0) CreerLigneBrevet(ANumeroEleve);
        if (ANumeroExamenScolaire == 0 && ligne != 0) {
            ComPtr<IServiceInfosBrevetEleve> brevet;
            GetServiceInfosBrevetEleve(liste, brevet);
            brevet->Supprimer(ligne);
        }
        if (ANumeroExamenScolaire != 0) {
            for (uint32_t classe : Base()->RequetesEleve()->ClassesDeLEleveSurLAnnee(ANumeroEleve)) {
                TypeClasse c;
                Base()->XiClasse()->LireArticle(classe, c);
                if (c.NumeroExamenScolaire != 0) continue;
                ComPtr<IServiceClasse> classes;
                GetServiceClasse(liste, classes);
                classes->ModifierExamenScolaire(classe, ANumeroExamenScolaire);
            }
        }
        auto groupes = [&](uint32_t AExamen) {
            std::vector<uint32_t> g;
            if (AExamen != 0) g = Base()->XiRelationExamenScolaireMetaMatiere()->MetaMatieresDExamen(AExamen);
            std::sort(g.begin(), g.end());
            return g;
        };
        if (ancien == ANumeroExamenScolaire) return;
        // The subject groups of only one of the two exams: the pupil leaves the old one's and
        // joins the new one's, each of its subjects (or the group alone) a link of its own.
        const std::vector<uint32_t> avant = groupes(ancien), apres = groupes(ANumeroExamenScolaire);
        std::vector<uint32_t> quittes, rejoints;
        std::set_difference(avant.begin(), avant.end(), apres.begin(), apres.end(), std::back_inserter(quittes));
        std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(rejoints));
        std::vector<uint32_t> liens;
        for (uint32_t g : quittes)
            for (uint32_t l : Base()->XiRelationMetaMatiereEleve()->RelationsDeLEleveDansLaMetaMatiere(g, ANumeroEleve))
                liens.push_back(l);
        AppelerSiReferencants<IServiceRelationMetaMatiereEleve>(*this, liens, [&](IServiceRelationMetaMatiereEleve* s) {
            s->SupprimerTableau(liens, OOT_AnnulerSiErreur);
        });
        if (rejoints.empty()) return;
        ComPtr<IServiceRelationMetaMatiereEleve> relations;
        GetServiceDeListe(liste, relations);
        auto lier = [&](uint32_t AGroupe, uint32_t AMatiere) {
            try {
                uint32_t cree = 0;
                relations->Creer(AGroupe, ANumeroEleve, AMatiere, cree);
            } catch (const Exception&) {
                // A link that cannot be made is left out; the others still are.
            }
        };
        for (uint32_t g : rejoints) {
            const std::vector<uint32_t> matieres = Base()->XiMatiere()->NumerosMatieresDeLaMetaMatiere(g);
            if (matieres.empty()) lier(g, 0);
            for (uint32_t m : matieres) lier(g, m);
        }
    });
}

void TServiceEleve::ReserverIdPrvSiNonAttribue(uint32_t ANumeroEleve, uint32_t& AIdPrvTrouve) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        if (e.IdPrv <= 99999) {
            AIdPrvTrouve = e.IdPrv;
            return;
        }
        auto libre = [&](uint32_t ACandidat) {
            if (ACandidat > 99999) return false;
            for (uint32_t valeur : {ACandidat, ACandidat + 100000}) {
                TypeEleve cle{};
                cle.IdPrv = valeur;
                for (uint32_t autre : Eleves()->IndexIdPrv->NumerosCorrespondants(cle, 1))
                    if (autre != ANumeroEleve) return false;
            }
            return true;
        };
        uint32_t candidat = e.IdPrv == 0xFFFFFFFFu ? e.Ident : e.IdPrv % 100000;
        if (!libre(candidat)) {
            candidat = 0xFFFFFFFFu;
            for (int essai = 0; essai < 100000; ++essai) {
                uint32_t hasard = 0;
                OctetsAleatoires(&hasard, sizeof hasard);
                const uint32_t tire = hasard % 100000;
                if (libre(tire)) {
                    candidat = tire;
                    break;
                }
            }
        }
        AIdPrvTrouve = candidat;
        if (candidat <= 99999 && e.IdPrv != candidat + 100000) {
            e.IdPrv = candidat + 100000;
            Eleves()->ModifierArticle(ANumeroEleve, e);
        }
    });
}
