#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"

#include "data/persistence/Rapport.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/NomEtPrenom.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "storage/NetParametresBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <set>

TLX_CLASS_IMPL(TConvertisseurRelationGroupeEleveVRTAvant22)

namespace {

constexpr const char16_t* cSuperpositionDeCours = u"**** SUPERPOSITION DE COURS";
constexpr const char16_t* cFrequencesDeposees = u"La correction des domaines fréquences a déposé des cours";
constexpr const char16_t* cAjoutElevesAuxGroupes = u"**** PB AJOUT ELEVES AUX GROUPES";
constexpr const char16_t* cTitreEleve = u"*** Pb d'ajout de l'élève %d de nom %s aux groupes";
constexpr const char16_t* cTitreGroupe = u"** Pour le groupe %d de nom %s";
constexpr const char16_t* cEleveNonPresent =
    u"Elève non présent dans l'établissement pour ses dates de groupe, ou dates de groupe incohérentes";
constexpr const char16_t* cTotalementIncompatible =
    u"L'TLX de l'élève est totalement incompatible avec celui du groupe (à voir car on aurait du annuler ou "
    u"supprimer les cours)";
constexpr const char16_t* cPartiellementIncompatible =
    u"L'TLX de l'élève est partiellement incompatible avec celui du groupe (à voir car on aurait du annuler ou "
    u"supprimer les cours)";
constexpr const char16_t* cAucuneClasseAutresDates = u"Elève n'a aucune classe sur les autres dates";
constexpr const char16_t* cPartieAutresDates = u"Elève n'a pas de classe sur une partie des autres dates";
constexpr const char16_t* cAucuneClasseDatesGroupe = u"Elève n'a aucune classe sur les dates du groupe";
constexpr const char16_t* cPartieDatesGroupe = u"Elève n'a pas de classe sur une partie des dates du groupe";
constexpr const char16_t* cTitre = u"******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (%d) ";
constexpr const char16_t* cTitreExtrait =
    u"******\r\nExtrait des erreurs TCONVERTISSEURRELATIONGROUPEELEVEVRTAVANT22 (%d / %d) ";

TDateTime JourEntier(TDateTime ADate) {
    return TDateTime(std::trunc(double(ADate)));
}

} // namespace

// The gathered links ---------------------------------------------------------------------------

void TListeEleveGroupeDates::AjouterUnGroupeAUnEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                     const TypeIntervalDateTime& AInterval) {
    FListe[ANumeroEleve][ANumeroGroupe].push_back(AInterval);
}

std::vector<uint32_t> TListeEleveGroupeDates::NumerosEleves() const {
    std::vector<uint32_t> eleves;
    for (const auto& [eleve, groupes] : FListe) eleves.push_back(eleve);
    return eleves;
}

std::vector<uint32_t> TListeEleveGroupeDates::NumerosGroupes() const {
    std::set<uint32_t> groupes;
    for (const auto& [eleve, groupesDeLEleve] : FListe)
        for (const auto& [groupe, dates] : groupesDeLEleve) groupes.insert(groupe);
    return {groupes.begin(), groupes.end()};
}

std::vector<uint32_t> TListeEleveGroupeDates::NumerosGroupesDEleve(uint32_t ANumeroEleve) const {
    std::vector<uint32_t> groupes;
    if (const auto it = FListe.find(ANumeroEleve); it != FListe.end())
        for (const auto& [groupe, dates] : it->second) groupes.push_back(groupe);
    return groupes;
}

TIntervalDatetimeDynArray TListeEleveGroupeDates::DatesDeLEleveDansLeGroupe(TBaseXiBrv* ABase, uint32_t ANumeroEleve,
                                                                           uint32_t ANumeroGroupe) const {
    const auto eleve = FListe.find(ANumeroEleve);
    if (eleve == FListe.end()) return {};
    const auto groupe = eleve->second.find(ANumeroGroupe);
    if (groupe == eleve->second.end()) return {};
    const TIntervalDatetimeDynArray dates = FusionnerIntervalles(groupe->second);
    auto* annee = ABase ? ParametresDeClasse<TParametresAnnee>(ABase) : nullptr;
    TXiEleve* eleves = ABase ? ABase->XiEleve() : nullptr;
    if (!annee || !eleves) return dates;
    const TDateTime premiere = annee->PremiereDate(), derniere = annee->DerniereDate();
    const TDateTime entree = eleves->GetDateEntreeEtablissement(ANumeroEleve);
    TDateTime sortie;
    TypeIntervalDateTime presence{double(entree) > double(premiere) ? entree : premiere, derniere};
    if (eleves->EstSorti(ANumeroEleve, sortie, TDateTime(double(derniere) + 1))) presence.DateFin = sortie;
    return FusionnerIntervalles(
        IntersecterListesIntervalles(dates, std::span<const TypeIntervalDateTime>(&presence, 1)));
}

// Messages -------------------------------------------------------------------------------------

void TMessagesRelationGroupeEleveVA::Noter(ComPtr<IResultat>& ANoeud, const String& ATitre, const String& AMessage) {
    if (FCompteur < cNombreMaxMessages) AjouterResultatSous(ANoeud, NouvelleErreur(AMessage).get(), ATitre);
    ++FCompteur;
}

// The stand-in over the tables ------------------------------------------------------------------

TypeDomaine TOperationsRelationGroupeEleveVAParTables::DomaineVerrouillageSemaines() {
    TParametresConfiguration* configuration = FBase ? FBase->ParametresConfiguration() : nullptr;
    return configuration ? configuration->Valeurs().VerrouSemaines.FDomaineVerrouillage : TypeDomaine();
}

void TOperationsRelationGroupeEleveVAParTables::ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) {
    TParametresConfiguration* configuration = FBase ? FBase->ParametresConfiguration() : nullptr;
    if (!configuration) return;
    TypeParametresVerrouSemaines verrou = configuration->Valeurs().VerrouSemaines;
    verrou.FDomaineVerrouillage = ADomaine;
    configuration->SetVerrouSemaines(verrou);
}

void TOperationsRelationGroupeEleveVAParTables::AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve,
                                                                                    uint32_t ANumeroGroupe,
                                                                                    TDateTime ADebut, TDateTime AFin) {
    TXiRelationRessourceEleve* liens = FBase ? FBase->XiRelationRessourceEleve() : nullptr;
    if (!liens) throw Exception(u"Table des liens des élèves absente");
    ComPtr<ITransactionBase> transaction;
    if (FBase->GestionnaireTransactions()) FBase->DebuterTransaction(false, transaction);
    try {
        TypeRelationRessourceEleve lien;
        liens->RemplirArticleDefaut(lien);
        lien.GenreRessource = Groupe;
        lien.NumeroRessource = ANumeroGroupe;
        lien.NumeroEleve = ANumeroEleve;
        lien.DateDebut = ADebut;
        lien.DateFin = AFin;
        liens->CreerArticle(lien);
    } catch (const Exception&) {
        if (transaction) try {
                transaction->Annuler();
            } catch (const Exception&) {
            }
        throw;
    }
    if (transaction) transaction->Valider();
}

// The converter ---------------------------------------------------------------------------------

namespace {
TFabriqueOperationsRelationGroupeEleveVA g_fabriqueOperationsRelationGroupeEleveVA = nullptr;
TCreationLienClasseEleve g_creationLienClasseEleve = nullptr;
} // namespace

void RecenserCreationLienClasseEleve(TCreationLienClasseEleve ACreation) {
    g_creationLienClasseEleve = ACreation;
}

bool CreerLienClasseEleveParService(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                                    TDateTime AFin) {
    return g_creationLienClasseEleve && g_creationLienClasseEleve(ABase, AClasse, AEleve, ADebut, AFin);
}

void RecenserFabriqueOperationsRelationGroupeEleveVA(TFabriqueOperationsRelationGroupeEleveVA AFabrique) {
    g_fabriqueOperationsRelationGroupeEleveVA = AFabrique;
}

TConvertisseurRelationGroupeEleveVRTAvant22::TConvertisseurRelationGroupeEleveVRTAvant22(
    TBaseXiBrv* ABase, std::unique_ptr<IOperationsRelationGroupeEleveVA> AOperations)
    : TObjetInterfacable(false), FBase(ABase), FOperations(std::move(AOperations)) {}

TConvertisseurRelationGroupeEleveVRTAvant22::~TConvertisseurRelationGroupeEleveVRTAvant22() = default;

TConvertisseurRelationGroupeEleveVRTAvant22*
TConvertisseurRelationGroupeEleveVRTAvant22::Enregistrer(TDictionnaireConvertisseurs* ADictionnaire,
                                                         TBaseXiBrv* ABase) {
    if (!ADictionnaire) return nullptr;
    if (!ADictionnaire->ContainsKey(SConvertisseurRelationGroupeEleveVA))
        ADictionnaire->AjouterConvertisseur(SConvertisseurRelationGroupeEleveVA,
                                            new TConvertisseurRelationGroupeEleveVRTAvant22(ABase));
    return Enregistre(ADictionnaire);
}

TConvertisseurRelationGroupeEleveVRTAvant22*
TConvertisseurRelationGroupeEleveVRTAvant22::Enregistre(TDictionnaireConvertisseurs* ADictionnaire) {
    return ADictionnaire ? dynamic_cast<TConvertisseurRelationGroupeEleveVRTAvant22*>(
                               ADictionnaire->Get(SConvertisseurRelationGroupeEleveVA))
                         : nullptr;
}

void TConvertisseurRelationGroupeEleveVRTAvant22::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FBase) return;
    if (!FOperations && g_fabriqueOperationsRelationGroupeEleveVA)
        FOperations = g_fabriqueOperationsRelationGroupeEleveVA(FBase);
    if (!FOperations) FOperations = std::make_unique<TOperationsRelationGroupeEleveVAParTables>(FBase);
    ComPtr<IResultat> erreurMere, affectations;
    // Locked weeks would refuse the changes; a base that cannot unlock them still goes on.
    const TypeDomaine verrouillage = FOperations->DomaineVerrouillageSemaines();
    bool deverrouille = false;
    if (!verrouillage.EstVide()) try {
            FOperations->ModifierDomaineVerrouillageSemaines(TypeDomaine());
            deverrouille = true;
        } catch (const Exception&) {
        }
    auto rendreVerrouillage = [&] {
        if (deverrouille) try {
                FOperations->ModifierDomaineVerrouillageSemaines(verrouillage);
            } catch (const Exception&) {
            }
    };
    try {
        if (FOperations->CorrigerDomainesFrequences())
            FMessages.Noter(erreurMere, cSuperpositionDeCours, cFrequencesDeposees);
        FOperations->NettoyerSuperpositionsCoursGroupes(erreurMere, FMessages);
        FOperations->VerifierAnnulationsSousFerie(erreurMere);

        TRequetesVisuEleve* visu = FBase->RequetesVisuEleve();
        for (uint32_t eleve : FListe.NumerosEleves()) {
            ComPtr<IResultat> noeudEleve;
            const String titre =
                Format(cTitreEleve, eleve, visu ? visu->LibelleEleve(eleve, MNP_Nom_Prenom) : String());
            // A pupil's assignments commit together: each one's own transaction is then a level
            // of this one, and what a refused one did is undone as before. What was done is kept
            // whatever stops the conversion, as when each assignment committed alone.
            ComPtr<ITransactionBase> transaction;
            if (FBase->GestionnaireTransactions()) FBase->DebuterTransaction(false, transaction);
            try {
                for (uint32_t groupe : FListe.NumerosGroupesDEleve(eleve))
                    AffecterPaire(eleve, groupe, noeudEleve, titre);
            } catch (...) {
                if (transaction) transaction->Valider();
                throw;
            }
            if (transaction) transaction->Valider();
            AjouterResultatSous(affectations, noeudEleve.get(), cAjoutElevesAuxGroupes);
        }
        for (uint32_t groupe : FListe.NumerosGroupes()) try {
                FOperations->ActualiserGenreNotation(groupe);
            } catch (const Exception&) {
            }
    } catch (...) {
        // The weeks the base had locked stay locked, whatever stopped the conversion.
        rendreVerrouillage();
        throw;
    }
    rendreVerrouillage();

    if (!erreurMere && !affectations) return;
    const uint32_t compteur = FMessages.Compteur();
    const uint32_t max = TMessagesRelationGroupeEleveVA::cNombreMaxMessages;
    const String titre = compteur <= max ? Format(cTitre, compteur) : Format(cTitreExtrait, max, compteur);
    AjouterResultatSous(AResultat, erreurMere.get(), titre);
    AjouterResultatSous(AResultat, affectations.get(), titre);
}

void TConvertisseurRelationGroupeEleveVRTAvant22::AffecterPaire(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                                ComPtr<IResultat>& ANoeudEleve,
                                                                const String& ATitreEleve) {
    const TIntervalDatetimeDynArray dates = FListe.DatesDeLEleveDansLeGroupe(FBase, ANumeroEleve, ANumeroGroupe);
    if (dates.empty()) return FMessages.Noter(ANoeudEleve, ATitreEleve, cEleveNonPresent);
    TIntervalDatetimeDynArray refuses, refusesApresReparation;
    for (const TypeIntervalDateTime& i : dates) try {
            FOperations->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, JourEntier(i.DateDebut),
                                                             JourEntier(i.DateFin));
        } catch (const Exception&) {
            refuses.push_back(i);
        }
    ComPtr<IResultat> noeudGroupe;
    TRequetesVisuRessource* visu = FBase->RequetesVisuRessource();
    const String titreGroupe = Format(cTitreGroupe, ANumeroGroupe, visu ? visu->NomGroupe(ANumeroGroupe, false) : String());
    for (const TypeIntervalDateTime& i : refuses) {
        ComPtr<IResultat> rapport;
        try {
            FOperations->ReparerSuperpositionsEleve(ANumeroEleve, ANumeroGroupe, JourEntier(i.DateDebut),
                                                    JourEntier(i.DateFin), rapport, FMessages);
            AjouterResultatSous(noeudGroupe, rapport.get(), titreGroupe);
            rapport = nullptr;
            FOperations->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, JourEntier(i.DateDebut),
                                                             JourEntier(i.DateFin));
        } catch (const Exception&) {
            AjouterResultatSous(noeudGroupe, rapport.get(), titreGroupe);
            refusesApresReparation.push_back(i);
        }
    }

    // The periods in which the pupil belongs to the group's classes or parts, whatever the dates.
    TRequetesEleve* requetes = FBase->RequetesEleve();
    const TIntervalDatetimeDynArray periodes =
        requetes ? requetes->PeriodesDeLEleveDansLeGroupe(ANumeroEleve, ANumeroGroupe, 0, TRequetesEleve::ToutTemps,
                                                          false)
                 : TIntervalDatetimeDynArray();
    if (!ListesIntervallesEgales(periodes, dates)) {
        if (!refusesApresReparation.empty() && ListesIntervallesEgales(refusesApresReparation, dates)) {
            FMessages.Noter(noeudGroupe, titreGroupe, cTotalementIncompatible);
        } else if (!refusesApresReparation.empty()) {
            FMessages.Noter(noeudGroupe, titreGroupe, cPartiellementIncompatible);
            const TIntervalDatetimeDynArray autres = SoustraireListesIntervalles(dates, refusesApresReparation);
            if (periodes.empty())
                FMessages.Noter(noeudGroupe, titreGroupe, cAucuneClasseAutresDates);
            else if (!ListesIntervallesEgales(periodes, autres))
                FMessages.Noter(noeudGroupe, titreGroupe, cPartieAutresDates);
        } else {
            FMessages.Noter(noeudGroupe, titreGroupe, periodes.empty() ? cAucuneClasseDatesGroupe : cPartieDatesGroupe);
        }
    }
    AjouterResultatSous(ANoeudEleve, noeudGroupe.get(), ATitreEleve);
}
