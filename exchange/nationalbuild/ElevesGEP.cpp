#include "exchange/nationalbuild/ElevesGEP.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "foundation/text/Comparaisons.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <algorithm>
#include <vector>

namespace eleves_gep {

struct TServices {
    ComPtr<IServiceEleve> Eleves;
    ComPtr<IServiceGestionRessourcesDeleve> Ressources;
    ComPtr<IServiceRelationMatiereEleve> Matieres;
};

// One subject of a pupil: the subject, its rank and election modality.
struct TMatiereEleve {
    uint32_t Matiere;
    uint32_t Rang;
    TypeModaliteDElection Modalite;
    bool operator==(const TMatiereEleve& A) const { return Matiere == A.Matiere && Modalite == A.Modalite; }
};

uint32_t MEFDeBase(TBaseXiBrv* ABase, uint32_t AMEFGEP) {
    TypeMEFGEP mef;
    if (AMEFGEP == 0 || !ABase->XiMEFGEP()->TryLireArticle(AMEFGEP, mef)) return 0;
    return ABase->XiMEF()->ChercherParCodes(mef.Code, mef.Code2);
}

// The base pupil the mirror pupil describes, and its coordinates.
void ConstruireEleve(TBaseXiBrv* ABase, uint32_t AEleveGEP, const TypeEleveGEP& G, TypeEleve& E,
                     TypeCoordonnees& C) {
    ABase->XiEleve()->RemplirArticleDefaut(E);
    E.Nom = G.Nom;
    E.Prenom = G.Prenom;
    E.Prenom2 = G.Prenom2;
    E.Prenom3 = G.Prenom3;
    E.NumeroNational = G.NumeroNational;
    E.IdPrv = G.IdPrv;
    E.IdentSconet = G.IdentSconet;
    E.InfoNaissance = G.InfoNaissance;
    E.DateModifSconet = G.DateModifSconet;
    E.ScolariteActive.NumeroMEF = MEFDeBase(ABase, G.InfoAnneeEnCours.NumeroMEFGEP);
    E.ScolariteActive.Redoublant = G.InfoAnneeEnCours.Redoublant;
    E.ScolariteActive.NumeroRegimeEleve = G.InfoAnneeEnCours.NumeroRegimeEleve;
    E.ScolariteActive.NumeroRegimeSortie = G.InfoAnneeEnCours.NumeroRegimeSortie;
    E.ScolariteActive.NumeroStatutEleve = G.InfoAnneeEnCours.NumeroStatutEleve;
    E.ScolariteActive.DateDebutScolarite = G.InfoAnneeEnCours.DateDebutScolarite;
    E.ScolariteActive.DateFinScolarite = G.InfoAnneeEnCours.DateFinScolarite;
    E.ScolaritePrecedente.NumeroMEF = MEFDeBase(ABase, G.InfoAnneePrecedente.NumeroMEFGEP);
    E.ScolaritePrecedente.NomClasse = G.InfoAnneePrecedente.NomClasse;
    E.ScolaritePrecedente.NumeroEtablissement = G.InfoAnneePrecedente.NumeroEtablissement;
    E.NumeroEleveGEP = AEleveGEP;
    E.AdhesionTransport = G.AdhesionTransport;
    E.NumeroProvenance = G.NumeroProvenance;
    E.NumeroMotifDeSortie = G.NumeroMotifDeSortie;
    E.NumeroDansEtablissement = G.NumeroDansEtablissement;
    E.DateEntreeEtablissement = G.DateEntreeEtablissement;
    E.DateSortieEtablissement = G.DateSortieEtablissement;
    if (G.NumeroEtablissementBase != 0 && ABase->XiEtablissementBase()->Existe(G.NumeroEtablissementBase))
        E.NumeroDefautEtablissementBase = G.NumeroEtablissementBase;
    TypeDivisionGEP division;
    if (G.NumeroDivision != 0 && ABase->XiDivisionGEP()->TryLireArticle(G.NumeroDivision, division))
        E.NomDivisionGEP = division.Nom;
    ABase->XiCoordonnees()->RemplirArticleDefaut(C);
    if (G.NumeroCoordonneesMemoire != 0) ABase->XiCoordonneesMemoire()->TryLireArticle(G.NumeroCoordonneesMemoire, C);
    C.Ident = 0;
}

// Whether the mirror pupil belongs to the establishments processed: always on a base of one
// establishment; otherwise by the establishment of its division (one without division passes).
bool EleveGEPATraiter(TBaseXiBrv* ABase, const TypeEleveGEP& G, bool APlusieurs, uint32_t ASelectionne) {
    if (!APlusieurs || G.NumeroDivision == 0) return true;
    TypeDivisionGEP division;
    if (!ABase->XiDivisionGEP()->TryLireArticle(G.NumeroDivision, division)) return true;
    return RecuperationGEP().EtablissementATraiter(ABase, division.NumeroEtablissementBase, ASelectionne);
}

// The subjects the mirror gives the pupil (those linked to a base subject), in rank order.
std::vector<TMatiereEleve> MatieresDuMiroir(TBaseXiBrv* ABase, uint32_t AEleveGEP) {
    std::vector<TMatiereEleve> matieres;
    TXiRelationMatiereEleveGEP* liens = ABase->XiRelationMatiereEleveGEP();
    for (const uint32_t lien : liens->LiensDEleveGEPMatieres(AEleveGEP)) {
        const TypeRelationMatiereEleveGEP& r = liens->GetArticleExistant(lien)->Contenu();
        const uint32_t matiere = ABase->XiRelationMatiereMatiereGEP()->MatiereDeMatiereGEP(r.NumeroMatiereGEP);
        if (matiere != 0) matieres.push_back({matiere, r.Rang, r.ModaliteDElection});
    }
    std::stable_sort(matieres.begin(), matieres.end(),
                     [](const TMatiereEleve& A, const TMatiereEleve& B) { return A.Rang < B.Rang; });
    return matieres;
}

void CreerMatieres(TServices& S, uint32_t AEleve, const std::vector<TMatiereEleve>& AMatieres) {
    for (const TMatiereEleve& m : AMatieres) try {
            uint32_t cree = 0;
            S.Matieres->Creer(m.Matiere, AEleve, m.Rang, IA_EnCours, m.Modalite, cree);
        } catch (const Exception&) {
        }
}

// The day from which a pupil joins its class: the school year's first day for a new pupil, the
// reference day (today within the year) for a pupil already there; never before its entry.
TDateTime DebutAffectation(TBaseXiBrv* ABase, const TypeEleve& AEleve, bool ANouveau) {
    const TParametresAnnee* annee = ABase->ParametresAnnee();
    double debut = annee->PremiereDate();
    if (!ANouveau) debut = std::clamp(double(Date()), debut, std::max(debut, double(annee->DerniereDate())));
    return TDateTime(std::max(debut, double(AEleve.DateEntreeEtablissement)));
}

// The pupil joins the first class named like its division unless it is already one of its
// classes of the year; true when it was moved.
bool AffecterALaClasse(TBaseXiBrv* ABase, TServices& S, uint32_t AEleve, const TypeEleve& E, bool ANouveau) {
    if (E.NomDivisionGEP.empty()) return false;
    const uint32_t classe = ABase->XiClasse()->ChercherParNom(E.NomDivisionGEP);
    if (classe == 0) return false;
    if (!ANouveau && ABase->RequetesEleve()->ClassesDeLEleveSurLAnnee(AEleve).Contains(classe)) return false;
    const TDateTime fin = double(E.DateSortieEtablissement) != 0 ? E.DateSortieEtablissement : TDateTime(DateFinOuverte);
    try {
        TIntervalDatetimeDynArray ajoutees;
        S.Ressources->AffecterLEleveALaClasseEntreLesDates(AEleve, classe, DebutAffectation(ABase, E, ANouveau), fin,
                                                            false, false, true, ajoutees);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// Whether the base pupil found by its names is another pupil: its national number differs from
// the mirror pupil's, and its first name does too or another mirror pupil of the run bears its
// number (twins share a name, a birth date and often the first word of their first names, never
// a national number). A number changed under the same first name, the files giving the former
// no longer, was corrected: the pupil is still the one found.
bool AutreEleveDesFichiers(TBaseXiBrv* ABase, uint32_t AEleveGEP, const TypeEleve& ATrouve, const TypeEleve& AEleve) {
    const String& numero = ATrouve.NumeroNational;
    if (numero.empty() || AEleve.NumeroNational.empty() || numero == AEleve.NumeroNational) return false;
    if (ComparerSansCasseNiAccents(Trim(ATrouve.Prenom), Trim(AEleve.Prenom)) != 0) return true;
    TXiEleveGEP* miroirs = ABase->XiEleveGEP();
    for (const uint32_t n : NumerosParChamp(miroirs->IndexNumeroNational, &TypeEleveGEP::NumeroNational, numero))
        if (n != AEleveGEP && miroirs->GetArticleExistant(n)->Contenu().ATraiter) return true;
    return false;
}

bool EstSortiAvant(const TypeEleve& E, TDateTime ADate) {
    return double(E.DateSortieEtablissement) != 0 && double(E.DateSortieEtablissement) < double(ADate);
}

// The update of a pupil found from what the files say of it; true when anything changed.
bool MettreAJour(TBaseXiBrv* ABase, TServices& S, uint32_t AEleve, uint32_t AEleveGEP, const TypeEleve& N,
                 const TypeCoordonnees& NC, TypeOptionsChampsVidesGEP AOptions) {
    TypeEleve E;
    ABase->XiEleve()->LireArticle(AEleve, E);
    TypeCoordonnees C;
    ABase->XiEleve()->GetCoordonnees(AEleve, C);
    bool change = false;
    const auto texte = [&](String& A, const String& B) { change |= CopierChampGEP(A, B, !B.empty()); };
    const auto numero = [&](uint32_t& A, uint32_t B) { change |= CopierChampGEP(A, B, B != 0); };
    const auto toujours = [&](auto& A, const auto& B) { change |= CopierChampGEP(A, B, true); };
    texte(E.Nom, N.Nom);
    texte(E.Prenom, N.Prenom);
    texte(E.Prenom2, N.Prenom2);
    texte(E.Prenom3, N.Prenom3);
    texte(E.NumeroNational, N.NumeroNational);
    texte(E.NumeroDansEtablissement, N.NumeroDansEtablissement);
    texte(E.ScolaritePrecedente.NomClasse, N.ScolaritePrecedente.NomClasse);
    texte(E.NomDivisionGEP, N.NomDivisionGEP);
    change |= CopierChampGEP(E.InfoNaissance.Date, N.InfoNaissance.Date, double(N.InfoNaissance.Date) != 0);
    numero(E.InfoNaissance.NumeroVilleNaissance, N.InfoNaissance.NumeroVilleNaissance);
    numero(E.InfoNaissance.NumeroPaysNat, N.InfoNaissance.NumeroPaysNat);
    numero(E.InfoNaissance.NumeroPaysNaissance, N.InfoNaissance.NumeroPaysNaissance);
    numero(E.ScolariteActive.NumeroMEF, N.ScolariteActive.NumeroMEF);
    numero(E.ScolariteActive.NumeroRegimeEleve, N.ScolariteActive.NumeroRegimeEleve);
    numero(E.ScolariteActive.NumeroStatutEleve, N.ScolariteActive.NumeroStatutEleve);
    numero(E.ScolaritePrecedente.NumeroMEF, N.ScolaritePrecedente.NumeroMEF);
    numero(E.ScolaritePrecedente.NumeroStatutEleve, N.ScolaritePrecedente.NumeroStatutEleve);
    numero(E.NumeroProvenance, N.NumeroProvenance);
    numero(E.NumeroMotifDeSortie, N.NumeroMotifDeSortie);
    change |= CopierChampGEP(E.AdhesionTransport, N.AdhesionTransport, N.AdhesionTransport);
    toujours(E.InfoNaissance.Sexe, N.InfoNaissance.Sexe);
    toujours(E.ScolariteActive.Redoublant, N.ScolariteActive.Redoublant);
    change |= CopierChampGEP(E.DateEntreeEtablissement, N.DateEntreeEtablissement, true);
    change |= CopierChampGEP(E.DateSortieEtablissement, N.DateSortieEtablissement, true);
    toujours(E.NumeroDefautEtablissementBase, N.NumeroDefautEtablissementBase);
    toujours(E.IdentSconet, N.IdentSconet);
    change |= CopierChampGEP(E.IdPrv, N.IdPrv, IdPrvGEPValide(N.IdPrv));
    E.NumeroEleveGEP = AEleveGEP;
    E.DateModifSconet = N.DateModifSconet;
    const bool avecCoordonnees = ABase->XiCoordonnees()->Existe(E.NumeroCoordonnees);
    if (avecCoordonnees) {
        texte(C.CodePostal, NC.CodePostal);
        numero(C.NumeroVille, NC.NumeroVille);
        numero(C.NumeroPays, NC.NumeroPays);
        change |= CopierChampGEP(C.SMSAutorise, NC.SMSAutorise, NC.SMSAutorise);
        const bool adresse = !NC.Adresse1.empty() || !NC.Adresse2.empty() || !NC.Adresse3.empty() ||
                             !NC.Adresse4.empty();
        change |= CopierChampGEP(C.Adresse1, NC.Adresse1, adresse);
        change |= CopierChampGEP(C.Adresse2, NC.Adresse2, adresse);
        change |= CopierChampGEP(C.Adresse3, NC.Adresse3, adresse);
        change |= CopierChampGEP(C.Adresse4, NC.Adresse4, adresse);
        const bool vider = AOptions.Contains(OCV_EmailEtPortable);
        change |= CopierChampGEP(C.TelephonePortable, NC.TelephonePortable, vider || !NC.TelephonePortable.Numero.empty());
        change |= CopierChampGEP(C.Email, NC.Email, vider || !NC.Email.empty());
    }
    // Written in every case; a pupil without coordinates is given none.
    const TParametresAnnee* annee = ABase->ParametresAnnee();
    const bool entreeApres = double(E.DateEntreeEtablissement) > double(annee->PremiereDate());
    const bool sortieAvant = EstSortiAvant(E, annee->DerniereDate());
    if (avecCoordonnees)
        S.Eleves->ModifierSurModeleAvecCoordonnees(AEleve, E, C, false, true, true, entreeApres, sortieAvant);
    else
        S.Eleves->ModifierSurModele(AEleve, E, false, true, true, entreeApres, sortieAvant);
    if (!EstSortiAvant(E, Date())) change |= AffecterALaClasse(ABase, S, AEleve, E, false);
    const std::vector<TMatiereEleve> matieres = MatieresDuMiroir(ABase, AEleveGEP);
    if (!matieres.empty()) {
        TXiRelationMatiereEleve* relations = ABase->XiRelationMatiereEleve();
        const std::vector<uint32_t> actuelles = relations->RelationsMatieresDeLEleve(AEleve, IA_EnCours, 0);
        std::vector<TMatiereEleve> avant;
        for (const uint32_t r : actuelles) {
            const TypeRelationMatiereEleve& x = relations->GetArticleExistant(r)->Contenu();
            avant.push_back({x.NumeroMatiere, x.Ordre, x.ModaliteDElection});
        }
        if (avant != matieres) {
            // Only the current year's: the other years' options are not the files' to replace.
            S.Matieres->SupprimerTableau(actuelles, OOT_ContinuerSiErreur);
            CreerMatieres(S, AEleve, matieres);
            change = true;
        }
    }
    return change;
}

} // namespace eleves_gep

TypeComptesElevesGEP RecupererElevesGEP(TBaseXiBrv* ABase, TypeOptionsChampsVidesGEP AOptions) {
    namespace e = eleves_gep;
    TypeComptesElevesGEP comptes;
    e::TServices S{ServiceExigeGEP<IServiceEleve>(ABase), ServiceExigeGEP<IServiceGestionRessourcesDeleve>(ABase),
                   ServiceExigeGEP<IServiceRelationMatiereEleve>(ABase)};
    const TRecuperationGEP& recuperation = RecuperationGEP();
    const TypeModesRecuperationGEP mode = recuperation.Mode;
    const bool importer = mode.Contains(MRG_ImporterEleves), majour = mode.Contains(MRG_MettreAJourEleves);
    const bool identifiantsSeuls = mode == TypeModesRecuperationGEP{MRG_IdentifiantsSeuls};
    ABase->XiEleve()->ModifierEstExtraitDeTous(false);
    const bool plusieurs = ABase->XiEtablissementBase()->NombreArticles() > 1;
    const uint32_t selectionne = GetEtablissementATraiter();
    const TDateTime premierJour = ABase->ParametresAnnee()->PremiereDate();
    using R = TRequetesEleve;

    std::vector<uint32_t> miroirs;
    for (TParcoursIndex<TypeEleveGEP> p = ABase->XiEleveGEP()->GetEnumerator(); p.Suivant();)
        if (p.Article().ATraiter && e::EleveGEPATraiter(ABase, p.Article(), plusieurs, selectionne))
            miroirs.push_back(p.Numero());
    for (const uint32_t numeroGEP : miroirs) {
        const TypeEleveGEP miroir = ABase->XiEleveGEP()->GetArticleExistant(numeroGEP)->Contenu();
        TypeEleve eleve;
        TypeCoordonnees coordonnees;
        e::ConstruireEleve(ABase, numeroGEP, miroir, eleve, coordonnees);
        uint16_t criteres = R::CorrNomPrenomNaissance | R::CorrNomPremierPrenomNaissance;
        if (!eleve.NumeroNational.empty()) criteres |= R::CorrNumeroNational;
        if (!eleve.NumeroDansEtablissement.empty()) criteres |= R::CorrNumeroDansEtablissement;
        if (eleve.IdentSconet != 0) criteres |= R::CorrIdentSconet;
        uint32_t trouve = ABase->RequetesEleve()->ChercherEleveCorrespondant(eleve, criteres, true);
        if (trouve == 0 && (majour || identifiantsSeuls))
            trouve = ABase->RequetesEleve()->ChercherEleveCorrespondant(
                eleve, R::CorrTroisPrenomsSansNaissance | R::CorrNomTroisPrenoms, false);
        if (trouve != 0 && e::AutreEleveDesFichiers(ABase, numeroGEP,
                                                    ABase->XiEleve()->GetArticleExistant(trouve)->Contenu(), eleve))
            trouve = 0;
        bool dansPerimetre = false;
        if (trouve != 0) {
            const uint32_t etablissement =
                ABase->XiEleve()->GetArticleExistant(trouve)->Contenu().NumeroDefautEtablissementBase;
            dansPerimetre = !plusieurs || recuperation.EtablissementATraiter(ABase, etablissement, selectionne);
        }
        try {
            if ((!majour && !mode.Contains(MRG_IdentifiantsSeuls)) || (importer && majour && !dansPerimetre)) {
                if (trouve != 0) {
                    S.Eleves->ModifierEleveGEP(trouve, numeroGEP);
                    continue;
                }
                if (e::EstSortiAvant(eleve, premierJour)) continue;
                uint32_t cree = 0;
                S.Eleves->CreerSurModeleAvecCoordonnees(eleve, coordonnees, cree);
                MarquerEleveExtraitGEP(ABase->XiEleve(), cree);
                ++comptes.Importes;
                if (e::EstSortiAvant(eleve, Date())) continue;
                e::AffecterALaClasse(ABase, S, cree, eleve, true);
                e::CreerMatieres(S, cree, e::MatieresDuMiroir(ABase, numeroGEP));
            } else if (dansPerimetre) {
                if (identifiantsSeuls) {
                    const TypeEleve actuel = ABase->XiEleve()->GetArticleExistant(trouve)->Contenu();
                    if (actuel.IdPrv != eleve.IdPrv && IdPrvGEPValide(eleve.IdPrv))
                        S.Eleves->ModifierIdPrv(trouve, eleve.IdPrv);
                    if (actuel.NumeroDefautEtablissementBase != eleve.NumeroDefautEtablissementBase)
                        S.Eleves->ModifierNumeroDefautEtablissementBase(trouve, eleve.NumeroDefautEtablissementBase);
                    if (actuel.IdentSconet != eleve.IdentSconet) S.Eleves->ModifierIdentSconet(trouve, eleve.IdentSconet);
                } else if (e::MettreAJour(ABase, S, trouve, numeroGEP, eleve, coordonnees, AOptions)) {
                    MarquerEleveExtraitGEP(ABase->XiEleve(), trouve);
                    ++comptes.MisAJour;
                }
            }
        } catch (const Exception&) {
            // this pupil refused: the next one
        }
    }
    return comptes;
}

void MarquerEleveExtraitGEP(TXiEleve* AEleves, uint32_t AEleve) {
    TypeEleve e;
    if (!AEleves->TryLireArticle(AEleve, e) || e.EstExtrait) return;
    e.EstExtrait = true;
    AEleves->ModifierArticle(AEleve, e);
}
