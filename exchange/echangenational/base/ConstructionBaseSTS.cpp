#include "exchange/echangenational/base/ConstructionBaseSTS.h"

#include "exchange/echangenational/base/AuxImportExport.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/occupation/WinEffectif.h"
#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace echange_national::base_sts {

std::vector<TTypeAHEExporte> TypesAHEExportes(TBaseXiBrv* ABase) {
    std::vector<TTypeAHEExporte> types;
    for (auto p = ABase->XiAHE()->GetEnumerator(); p.Suivant();) {
        const TypeAHE& ahe = p.Article();
        if (ahe.DepuisGEP && !ahe.Code.empty()) types.push_back({p.Numero(), ahe.Code, ahe.Libelle, ahe.LibelleLong});
    }
    return types;
}

std::vector<TAREProfesseur> AREsDuProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    std::vector<TAREProfesseur> ares;
    for (const uint32_t lien : ABase->XiRelationProfAHE()->NumerosAHEDeProfesseur(AProfesseur)) {
        TypeRelationProfAHE r;
        TypeAHE ahe;
        if (!ABase->XiRelationProfAHE()->TryLireArticle(lien, r) || !ABase->XiAHE()->TryLireArticle(r.NumeroAHE, ahe) ||
            ahe.Genre != Etablissement)
            continue;
        ares.push_back({r.NumeroAHE, r.DureeAHE, ahe.DepuisGEP && !ahe.Code.empty()});
    }
    return ares;
}

namespace {

String CodeModaliteGEP(TBaseXiBrv* ABase, uint32_t AModaliteGEP) {
    TypeModaliteGEP m;
    return AModaliteGEP != 0 && ABase->XiModaliteGEP()->TryLireArticle(AModaliteGEP, m) ? m.Code : String();
}

} // namespace

std::vector<TModaliteExportee> ModalitesExportees(TBaseXiBrv* ABase) {
    TXiModalite* modalites = ABase->XiModalite();
    String repli;
    TypeModalite cg;
    if (modalites->NumeroModaliteCG() != 0 && modalites->TryLireArticle(modalites->NumeroModaliteCG(), cg))
        repli = CodeModaliteGEP(ABase, cg.NumeroModaliteGEP);
    std::vector<TModaliteExportee> exportees;
    for (auto p = modalites->GetEnumerator(); p.Suivant();) {
        String code = CodeModaliteGEP(ABase, p.Article().NumeroModaliteGEP);
        if (code.empty()) code = repli;
        if (!code.empty()) exportees.push_back({p.Numero(), code});
    }
    return exportees;
}

String MatriculeMatiereGEP(TBaseXiBrv* ABase, uint32_t AMatiereGEP) {
    TypeMatiereGEP m;
    return AMatiereGEP != 0 && ABase->XiMatiereGEP()->TryLireArticle(AMatiereGEP, m) ? m.Matricule : String();
}

std::vector<TSalleExportee> SallesExportees(TBaseXiBrv* ABase) {
    std::vector<TSalleExportee> salles;
    TXiSalle* table = ABase->XiSalle();
    for (const uint32_t n : table->NumerosSallesNonReservees()) salles.push_back({n, table->GetArticleExistant(n)->Contenu().Nom});
    return salles;
}

std::vector<uint32_t> ProfesseursExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs) {
    std::vector<uint32_t> professeurs;
    for (const uint32_t p : ProfesseursNonReserves(ABase))
        if (TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(
                ABase, p, APlusieurs ? AEtablissementBase : 0))
            professeurs.push_back(p);
    return professeurs;
}

void NomPrenomProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur, String& ANom, String& APrenom) {
    TypeProfesseur p;
    ANom.clear();
    APrenom.clear();
    if (!ABase->XiProfesseur()->TryLireArticle(AProfesseur, p)) return;
    ANom = p.Nom;
    APrenom = p.Prenom;
}

std::vector<String> FonctionsProfesseursGEP(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    std::vector<String> fonctions;
    std::set<String> vues;
    for (auto p = ABase->XiProfesseurGEP()->GetEnumerator(); p.Suivant();) {
        const TypeProfesseurGEP& gep = p.Article();
        if (gep.NumeroEtablissementBase == AEtablissementBase && !gep.Fonction.empty() && vues.insert(gep.Fonction).second)
            fonctions.push_back(gep.Fonction);
    }
    return fonctions;
}

std::vector<uint32_t> ClassesExportees(TBaseXiBrv* ABase, uint32_t AEtablissementBase) {
    std::vector<uint32_t> classes;
    for (const uint32_t c : ClassesNonReservees(ABase))
        if (ABase->XiClasse()->GetArticleExistant(c)->Contenu().NumeroEtablissementBase == AEtablissementBase &&
            TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(ABase, c))
            classes.push_back(c);
    return classes;
}

String NomClasse(TBaseXiBrv* ABase, uint32_t AClasse) {
    TypeClasse c;
    return ABase->XiClasse()->TryLireArticle(AClasse, c) ? c.Nom : String();
}

String NomDivisionGEP(TBaseXiBrv* ABase, uint32_t ADivisionGEP) {
    TypeDivisionGEP d;
    return ADivisionGEP != 0 && ABase->XiDivisionGEP()->TryLireArticle(ADivisionGEP, d) ? d.Nom : String();
}

std::vector<TContratExporte> ContratsExportes(TBaseXiBrv* ABase) {
    std::vector<TContratExporte> contrats;
    const uint32_t aucun = ABase->XiContrat()->NumeroContratParDefaut();
    for (auto p = ABase->XiContrat()->GetEnumerator(); p.Suivant();)
        if (p.Numero() != aucun) contrats.push_back({p.Numero(), p.Article().Code});
    return contrats;
}

std::vector<uint32_t> GroupesExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs) {
    std::vector<uint32_t> groupes;
    for (const uint32_t g : NumerosGroupes(ABase))
        if (GroupeUtiliseDansUnCoursExporte(ABase, g, AEtablissementBase, APlusieurs) && GroupeAvecComposante(ABase, g))
            groupes.push_back(g);
    return groupes;
}

bool EtablissementPrincipalPrive(TBaseXiBrv* ABase) {
    TypeEtablissement e;
    return ABase->RequetesEtablissementBase()->LireEtablissement(EtablissementPrincipal(ABase), e) &&
           e.Statut == SE_Prive;
}

uint32_t ContratGroupe(TBaseXiBrv* ABase, uint32_t AGroupe) {
    TypeGroupe g;
    return ABase->XiGroupe()->TryLireArticle(AGroupe, g) ? g.NumeroContrat : 0;
}

String LibelleLongGroupe(const String& ANom) {
    String sansApostrophe;
    for (const char16_t c : ANom)
        if (c != u'\'') sansApostrophe.push_back(c);
    // Through ASCII one character at a time, so that each keeps its case.
    String ascii;
    for (const char16_t c : sansApostrophe) {
        const String un(1, c);
        const String plie = NormaliserChaineSelonMode(un, platform::NORM_IGNORECASE | platform::NORM_IGNORENONSPACE);
        ascii += LowerCase(un) != un ? UpperCase(plie) : plie;
    }
    String libelle;
    for (const char16_t c : ascii) {
        const bool garde = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u' ' || c == u'-' || c == u'_';
        if (garde && libelle.size() < 20) libelle.push_back(c);
    }
    return libelle;
}

namespace {

uint32_t EffectifClasse(TBaseXiBrv* ABase, uint32_t AClasse) {
    if (BaseXiMoteur() == ABase) return uint32_t(std::max(0, int32_t(EffectifRessource(Classe, AClasse, false, 0))));
    TypeClasse c;
    return ABase->XiClasse()->TryLireArticle(AClasse, c) ? c.Effectif : 0;
}

} // namespace

std::vector<TComposanteGroupe> ComposantesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase) {
    std::vector<TComposanteGroupe> composantes;
    TXiRelationGroupeComposante* liens = ABase->XiRelationGroupeComposante();
    for (const uint32_t l : liens->NumerosRelationsDuGroupe(AGroupe)) {
        const TypeRelationGroupeComposante lien = liens->GetArticleExistant(l)->Contenu();
        TComposanteGroupe composante;
        if (lien.GenreComposante == Classe) {
            composante = {lien.NumeroComposante, EffectifClasse(ABase, lien.NumeroComposante)};
        } else if (lien.GenreComposante == PartieDivision) {
            TypePartieDeClasse partie;
            if (!ABase->XiPartieDeClasse()->TryLireArticle(lien.NumeroComposante, partie)) continue;
            composante = {partie.NumeroClasse, partie.Effectif};
        } else {
            continue;
        }
        TypeClasse c;
        if (ABase->XiClasse()->TryLireArticle(composante.Classe, c) && c.NumeroEtablissementBase == AEtablissementBase)
            composantes.push_back(composante);
    }
    return composantes;
}

std::vector<uint32_t> CoursAServices(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs) {
    std::vector<uint32_t> cours;
    for (auto p = ABase->XiCours()->GetEnumerator(); p.Suivant();) {
        const TypeCours& c = p.Article();
        if (c.Parente == CoursPere || c.StatutCours != EnseignementNormal) continue;
        if (APlusieurs && (TImportExport_Base::DiagnostiquesExportCoursCourant(ABase, p.Numero(), AEtablissementBase,
                                                                              Diagnostic(decAutreEtablissement), true) &
                           Diagnostic(decAutreEtablissement)))
            continue;
        cours.push_back(p.Numero());
    }
    return cours;
}

namespace {

double CoefficientPonderation(TBaseXiBrv* ABase, uint32_t APonderation) {
    return APonderation == 0 ? 1 : ABase->XiPonderation()->Coefficient(APonderation);
}

} // namespace

TCoursService CoursService(TBaseXiBrv* ABase, uint32_t ACours, uint32_t AEtablissementBase, bool APlusieurs) {
    TCoursService service;
    TypeCours c{};
    if (!ABase->XiCours()->TryLireArticle(ACours, c)) return service;
    service.Diagnostics = TImportExport_Base::DiagnostiquesExportCoursCourant(
        ABase, ACours, APlusieurs ? AEtablissementBase : 0, TousDiagnosticsExportCours, true);
    TypeCoursCoEnseignement genre = CCE_NProfs1Matiere;
    service.CoEnseignementNProfsNMatieres =
        TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(ABase, ACours, true, genre) &&
        genre == CCE_NProfsNMatieres;
    service.Modalite = c.NumeroModalite;
    const TypeDomaine actives = ABase->ParametresAnnee()->DomaineAnnee();
    const int32_t semainesAnnee = std::max(1, actives.NombreSemaines());
    const TypeDuree dureeCours = ABase->ParametresGrille()->DureeDeNPlaces(c.Duree);
    const auto surAnnee = [&](const TypeDomaine& ADomaine) {
        return dureeCours * double((ADomaine * actives).NombreSemaines()) / double(semainesAnnee);
    };
    // An unplaced course has no weeks of its own yet: its potential weeks stand for them.
    const TypeDomaine semainesCours = c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours;
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    const uint32_t matiereVide = ABase->XiMatiere()->NumeroMatiereVide();
    std::set<uint32_t> matieres;
    for (const uint32_t l : liens->NumerosRelationsDuCoursParGenre(ACours, Professeur)) {
        const TypeRelationCoursRessource& r = liens->GetArticleExistant(l)->Contenu();
        if (!ABase->XiProfesseur()->EstProfesseurNonReserve(r.NumeroRessource)) continue;
        TProfesseurCours professeur;
        professeur.Professeur = r.NumeroRessource;
        professeur.Matiere = r.NumeroMatiere != 0 && r.NumeroMatiere != matiereVide ? r.NumeroMatiere : c.NumeroMatiere;
        professeur.Taux = CoefficientPonderation(ABase, r.NumeroPonderation != 0 ? r.NumeroPonderation : c.NumeroPonderation);
        professeur.Duree = surAnnee(r.DomaineRelation * semainesCours);
        matieres.insert(professeur.Matiere);
        service.Professeurs.push_back(professeur);
    }
    std::sort(service.Professeurs.begin(), service.Professeurs.end(),
              [](const TProfesseurCours& A, const TProfesseurCours& B) { return A.Professeur < B.Professeur; });
    service.Matiere = matieres.size() == 1 ? *matieres.begin() : c.NumeroMatiere;
    service.Duree = surAnnee(semainesCours);
    for (const uint32_t l : liens->NumerosRelationsDuCoursParGenre(ACours, Groupe)) {
        const TypeRelationCoursRessource& r = liens->GetArticleExistant(l)->Contenu();
        if (!(r.DomaineRelation * actives).EstVide()) {
            service.Groupe = r.NumeroRessource;
            break;
        }
    }
    for (const uint32_t l : liens->NumerosRelationsDuCoursParGenre(ACours, Classe)) {
        service.Classe = liens->GetArticleExistant(l)->Contenu().NumeroRessource;
        break;
    }
    const TParametresGrille* grille = ABase->ParametresGrille();
    service.Place = (c.Etat == Impose || c.Etat == Pose) && grille->PlacesParJour() != 0 &&
                    c.Place < grille->PlacesParSemaine();
    if (service.Place) {
        const uint32_t jour = grille->JourGrilleEnJourSemaine(grille->JourGrilleDuRangOuvre(c.Place / grille->PlacesParJour()));
        service.JourSemaine = jour == 1 ? 7 : jour - 1; // 1 is Sunday
        service.Alternance = c.NumeroAlternance;
        service.HeureDebut = ABase->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, c.Place % grille->PlacesParJour());
        std::erase(service.HeureDebut, u'h');
        service.DureeMinutes = int32_t(std::lround(double(grille->DureeDeNPlaces(c.Duree)) * 1440));
        for (const uint32_t l : liens->NumerosRelationsDuCoursParGenre(ACours, Salle)) {
            service.PremiereSalle = liens->GetArticleExistant(l)->Contenu().NumeroRessource;
            break;
        }
    }
    return service;
}

int32_t NombreEtapesExport(TBaseXiBrv* ABase) {
    return int32_t(2 * ABase->XiClasse()->NombreArticles() + ABase->XiGroupe()->NombreArticles() +
                   ABase->XiCours()->NombreArticles() + ABase->XiProfesseur()->NombreArticles() +
                   ABase->XiMatiere()->NombreArticles() + ABase->XiService()->NombreArticles() +
                   ABase->XiAHE()->NombreArticles() + ABase->XiModalite()->NombreArticles() +
                   ABase->XiAlternance()->NombreArticles() + ABase->XiSalle()->NombreArticles() + 7);
}

uint32_t GroupeDeSalle(TBaseXiBrv* ABase, uint32_t ASalle) {
    return ABase->XiRelationSalles()->GroupeDeLaSalle(ASalle);
}

std::vector<THoraireExporte> HorairesExportes(TBaseXiBrv* ABase) {
    const TParametresGrille* grille = ABase->ParametresGrille();
    const TParametresLibelle* libelles = ABase->ParametresLibelle();
    const uint32_t places = grille->PlacesParJour();
    const uint32_t apresMidi = std::min(grille->PlaceDemiJourneeAbsence(), places);
    const auto minutes = [](TDateTime AHeure) {
        const double heure = double(AHeure);
        return int32_t(std::lround((heure - std::floor(heure)) * 1440));
    };
    // The end of a place: the start of the next one, the end label for the day's last.
    const auto fin = [&](uint32_t APlace) {
        return minutes(APlace + 1 < places ? libelles->GetHeureLibelleHoraire(H_Debut, APlace + 1)
                                           : libelles->GetHeureLibelleHoraire(H_Fin, APlace));
    };
    std::vector<THoraireExporte> horaires;
    if (places == 0) return horaires;
    for (uint32_t j = 1; j <= 7; ++j) {
        const uint32_t jourGrille = grille->JourSemaineEnJourGrille(j == 7 ? 1 : j + 1);
        if (jourGrille > 6 || !grille->JoursOuvres()[jourGrille]) continue;
        const uint32_t rang = grille->NombreJoursOuvresParmi(jourGrille);
        const bool matinLibre = rang < 7 && grille->JoursLibres()[Matin][rang];
        const bool apresMidiLibre = rang < 7 && grille->JoursLibres()[ApresMidi][rang];
        if (matinLibre && apresMidiLibre) continue;
        const uint32_t premiere = matinLibre ? apresMidi : 0;
        const uint32_t derniere = apresMidiLibre && apresMidi > 0 ? apresMidi - 1 : places - 1;
        if (premiere > derniere) continue;
        THoraireExporte h;
        h.Jour = j;
        h.Debut = minutes(libelles->GetHeureLibelleHoraire(H_Debut, premiere));
        if (h.Debut == 0) h.Debut = matinLibre ? 720 : 480;
        h.Fin = fin(derniere);
        if (h.Fin == 0) h.Fin = h.Debut + grille->DureePlaceEnMinutes() * int32_t(derniere - premiere + 1);
        horaires.push_back(h);
    }
    return horaires;
}

std::vector<TAlternanceExportee> AlternancesExportees(TBaseXiBrv* ABase) {
    const TParametresAnnee* annee = ABase->ParametresAnnee();
    const TypeDomaine actives = annee->DomaineAnnee();
    std::vector<TAlternanceExportee> alternances;
    for (auto p = ABase->XiAlternance()->GetEnumerator(); p.Suivant();) {
        const TypeAlternance& a = p.Article();
        if (a.ChoixFrequence.Count() != 1 || (a.DomaineAlternance * actives).EstVide()) continue;
        TypeFrequencePlace frequence = H;
        for (const TypeFrequencePlace f : {H, QZ1, QZ2})
            if (a.ChoixFrequence.Contains(f)) frequence = f;
        const TypeDomaine semaines = a.DomaineAlternance * annee->DomainesFrequences()[frequence];
        if (semaines.EstVide()) continue;
        TAlternanceExportee e;
        e.Numero = p.Numero();
        e.Code = a.Code;
        const TypeDomaine retenues = semaines * actives;
        for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
            if (!retenues.Contient(semaine)) continue;
            TDateTime jour = annee->DateDeSemaine(int32_t(semaine));
            for (int i = 0; i < 7 && DayOfWeek(jour) != 2; ++i) jour = jour + 1; // its Monday
            e.Semaines.push_back(jour);
        }
        alternances.push_back(std::move(e));
    }
    return alternances;
}

bool TauxIssuDeSTS(TBaseXiBrv* ABase, double ATaux) {
    TXiPonderation* ponderations = ABase->XiPonderation();
    for (auto p = ponderations->GetEnumerator(); p.Suivant();)
        if (p.Article().DepuisSTSWEB && std::abs(ponderations->Coefficient(p.Numero()) - ATaux) <= 1e-9) return true;
    return false;
}

std::vector<TMEFStat4Exporte> MEFStat4Exportes(TBaseXiBrv* ABase) {
    std::vector<TMEFStat4Exporte> codes;
    for (auto p = ABase->XiMEFStat4GEP()->GetEnumerator(); p.Suivant();)
        codes.push_back({p.Numero(), p.Article().Code, p.Article().IndemnitePP});
    return codes;
}

TProfesseursPrincipaux ProfesseursPrincipaux(TBaseXiBrv* ABase, uint32_t AClasse) {
    TProfesseursPrincipaux principaux;
    TypeClasse c;
    if (!ABase->XiClasse()->TryLireArticle(AClasse, c)) return principaux;
    principaux.Premier = c.NumeroProfPrincipal;
    principaux.Second = c.NumeroProfPrincipal2;
    if (c.NumeroDivisionGEP == 0) return principaux;
    TXiRelationDivisionMEFGEP* liens = ABase->XiRelationDivisionMEFGEP();
    for (const uint32_t l : liens->LiensDeDivision(c.NumeroDivisionGEP)) {
        TypeMEFGEP mef;
        const uint32_t numero = liens->GetArticleExistant(l)->Contenu().NumeroMEF;
        principaux.MEFStat4.push_back(ABase->XiMEFGEP()->TryLireArticle(numero, mef) ? mef.NumeroMEFStat4 : 0);
    }
    return principaux;
}

} // namespace echange_national::base_sts
