#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/Referencements.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "engine/grid/PoidsCours.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "foundation/serialisation/InfosChamps.h"
#include "merge/tests/BaseEmploiDuTempsEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace base_emploi_du_temps_essai {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The rows of the timetable, made one table at a time.
class TRemplissage {
public:
    explicit TRemplissage(TBaseBrvFusionEssai& ABase) : B(ABase.Base()), FBase(ABase) {}

    template <class T, class X>
    uint32_t Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return ATable->CreerArticle(r);
    }

    void Tout() {
        Matieres();
        Ressources();
        Calendrier();
        Structure();
        // The base in service, with the lock counters the server gives every base: the courses
        // are placed through the course service on it as the engine's base.
        TBaseEnServiceEssai enService(B, 3);
        CompteursVerrouillagesEssai(B);
        Cours();
        AbsencesEtContraintes();
        // What the base derives from its courses and absences, as a loaded base holds it: the
        // class-subject links its courses call for, each teacher's occupation and absences
        // counted again.
        MaJPointeurRelationClasseMatiere(B, false);
        for (uint32_t p : B->XiProfesseur()->TousLesNumeros()) MettreAJourRessource(Professeur, p);
    }

private:
    void Matieres() {
        const uint32_t sciences = Creer<TypeMetaMatiere>(B->XiMetaMatiere(), [](TypeMetaMatiere& m) {
            m.Libelle = u"Sciences";
            m.LibelleLong = u"Sciences exactes";
        });
        const auto matiere = [&](const String& ALibelle, const String& ACode, uint32_t AFamille) {
            return Creer<TypeMatiere>(B->XiMatiere(), [&](TypeMatiere& m) {
                m.Libelle = ALibelle;
                m.Code = ACode;
                m.LibelleLong = ALibelle + u" (long)";
                m.NumeroMetaMatiere = AFamille;
            });
        };
        Maths = matiere(u"Mathématiques", u"MATHS", sciences);
        Francais = matiere(u"Français", u"FRANC", 0);
        Anglais = matiere(u"Anglais", u"ANGL", 0);
        Atelier = Creer<TypeLibelleCours>(B->XiLibelleCours(), [](TypeLibelleCours& l) {
            l.OrigineCreation = OCLC_Utilisateur;
            l.Libelle = u"Atelier";
        });
        Trois2 = Creer<TypePonderation>(B->XiPonderation(), [](TypePonderation& p) {
            p.Numerateur = 3;
            p.Denominateur = 2;
        });
        Creer<TypePreselectionSemaine>(B->XiPreselectionSemaine(), [](TypePreselectionSemaine& p) {
            p.Libelle = u"Avant la Toussaint";
            p.Domaine = Semaines(1, 7);
        });
    }

    void Ressources() {
        // Through the teachers' service, which gives each his logins and constraints.
        const auto professeur = [&](const String& ANom, const String& APrenom, int32_t AMaxHeures) {
            uint32_t n = 0;
            FBase.Service<IServiceProfesseur>()->Creer(ANom, APrenom, n);
            const uint32_t contraintes =
                TBaseBrvFusionEssai::Lire<TypeProfesseur>(B->XiProfesseur(), n).NumeroContraintes;
            auto c = TBaseBrvFusionEssai::Lire<TypeContraintesProfesseur>(B->XiContraintesProfesseur(),
                                                                          contraintes);
            c.MaxHeuresParJour = AMaxHeures;
            B->XiContraintesProfesseur()->ModifierArticle(contraintes, c);
            return n;
        };
        Durand = professeur(u"DURAND", u"Anne", 6);
        Martin = professeur(u"MARTIN", u"Paul", 5);
        Petit = professeur(u"PETIT", u"Lou", 4);
        for (auto [prof, matiere] :
             {std::pair{Durand, Maths}, {Martin, Francais}, {Petit, Anglais}, {Petit, Maths}})
            Creer<TypeRelationProfMatiere>(B->XiRelationProfMatiere(),
                                           [&, prof = prof, matiere = matiere](TypeRelationProfMatiere& r) {
                                               r.NumeroProf = prof;
                                               r.NumeroMatiere = matiere;
                                           });
        Creer<TypeRelationProfsIncompatibles>(B->XiRelationProfsIncompatibles(),
                                              [&](TypeRelationProfsIncompatibles& r) {
                                                  r.NumeroProf1 = Durand;
                                                  r.NumeroProf2 = Martin;
                                              });
        Creer<TypeRelationRemplacantMatiere>(B->XiRelationRemplacantMatiere(),
                                             [&](TypeRelationRemplacantMatiere& r) {
                                                 r.NumeroRemplacant = Petit;
                                                 r.NumeroMatiere = Francais;
                                             });
        const uint32_t coordination = Creer<TypeAHE>(B->XiAHE(), [](TypeAHE& a) {
            a.Code = u"COORD";
            a.Libelle = u"Coordination";
        });
        Creer<TypeRelationProfAHE>(B->XiRelationProfAHE(), [&](TypeRelationProfAHE& r) {
            r.NumeroAHE = coordination;
            r.NumeroProfesseur = Durand;
            r.DureeAHE = DureeDepuisEntierSurEntier(60, 1440);
        });

        const uint32_t principal = B->XiSite()->NumeroSitePrincipal();
        const uint32_t annexe = Creer<TypeSite>(B->XiSite(), [](TypeSite& s) {
            s.OrigineCreation = OCS_Utilisateur;
            s.Nom = u"Annexe";
        });
        Creer<TypeTrajetSite>(B->XiTrajetSite(), [&](TypeTrajetSite& t) {
            t.NumeroSiteA = principal;
            t.NumeroSiteB = annexe;
            t.DureeTrajet = DureeDepuisEntierSurEntier(120, 1440);
        });
        const auto salle = [&](const String& ANom, uint32_t ASite, int32_t ACapacite,
                               int32_t AOccurrences = 1) {
            return Creer<TypeSalle>(B->XiSalle(), [&](TypeSalle& s) {
                s.Nom = ANom;
                s.NumeroSite = ASite;
                s.Capacite = ACapacite;
                s.NombreDOccurences = AOccurrences;
            });
        };
        S101 = salle(u"S101", principal, 30);
        S102 = salle(u"S102", principal, 24);
        Labo = salle(u"Labo", annexe, 18);
        // A room group: a room of two occurrences whose members are rooms, the teachers who use
        // it first.
        GroupeSalles = salle(u"Sciences (groupe)", principal, 24, 2);
        int32_t priorite = 1;
        for (uint32_t s : {S101, S102})
            Creer<TypeRelationSalles>(B->XiRelationSalles(), [&](TypeRelationSalles& r) {
                r.NumeroGroupe = GroupeSalles;
                r.NumeroSalle = s;
                r.PrioriteSalle = priorite++;
            });
        priorite = 1;
        for (uint32_t p : {Durand, Petit})
            Creer<TypePrioriteRessourceGroupeDeSalles>(B->XiPrioriteRessourceGroupeDeSalles(),
                                                       [&](TypePrioriteRessourceGroupeDeSalles& r) {
                                                           r.NumeroGroupeDeSalles = GroupeSalles;
                                                           r.NumeroRessource = p;
                                                           r.GenreRessource = Professeur;
                                                           r.PrioriteRessource = priorite++;
                                                       });
    }

    // Through the calendar services, which give the calendar its whole year and each period its
    // alternation.
    void Calendrier() {
        FBase.Service<IServiceCalendrier>()->Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1,
                                                   Trimestres);
        ComPtr<IServicePeriodeCalendrier> periodes = FBase.Service<IServicePeriodeCalendrier>();
        uint32_t n = 0;
        periodes->Creer(OCPC_Utilisateur, u"Trimestre 1", Semaines(1, 15), Trimestres, n);
        periodes->Creer(OCPC_Utilisateur, u"Trimestre 2", Semaines(16, 28), Trimestres, n);
        periodes->Creer(OCPC_Utilisateur, u"Trimestre 3", Semaines(29, 44), Trimestres, n);
    }

    void Structure() {
        const auto classe = [&](const String& ANom, int32_t AMaxHeures) {
            const uint32_t contraintes = Creer<TypeContraintesClasse>(
                B->XiContraintesClasse(), [&](TypeContraintesClasse& c) { c.MaxHeuresParJour = AMaxHeures; });
            return Creer<TypeClasse>(B->XiClasse(), [&](TypeClasse& c) {
                c.Nom = ANom;
                c.NumeroContraintes = contraintes;
                c.NumeroCalendrierPreferentiel = Trimestres;
            });
        };
        SixiemeA = classe(u"6A", 7);
        SixiemeB = classe(u"6B", 6);
        Langues = Creer<TypePartition>(B->XiPartition(), [&](TypePartition& p) {
            p.Nom = u"Langues";
            p.NumeroClasse = SixiemeA;
        });
        const auto partie = [&](const String& ANom) {
            return Creer<TypePartieDeClasse>(B->XiPartieDeClasse(), [&](TypePartieDeClasse& p) {
                p.Nom = ANom;
                p.NumeroPartition = Langues;
                p.NumeroClasse = SixiemeA;
            });
        };
        PartieA = partie(u"Groupe A");
        const uint32_t partieB = partie(u"Groupe B");
        const uint32_t options = Creer<TypePartition>(B->XiPartition(), [&](TypePartition& p) {
            p.Nom = u"Options";
            p.NumeroClasse = SixiemeA;
        });
        const uint32_t latin = Creer<TypePartieDeClasse>(B->XiPartieDeClasse(), [&](TypePartieDeClasse& p) {
            p.Nom = u"Latinistes";
            p.NumeroPartition = options;
            p.NumeroClasse = SixiemeA;
        });
        // The latinists are all in group B.
        Creer<TypeRelationPartiesDeClasse>(B->XiRelationPartiesDeClasse(),
                                           [&](TypeRelationPartiesDeClasse& r) {
                                               r.NumeroPartie1 = partieB;
                                               r.NumeroPartie2 = latin;
                                               r.Obligatoire = true;
                                               r.CreationManuelle = true;
                                           });
        Latin = Creer<TypeGroupe>(B->XiGroupe(), [&](TypeGroupe& g) {
            g.NomTlx = u"Latin";
            g.NomVarenta = B->XiGroupe()->NomVarentaLibre(g.NomTlx, 0);
        });
        for (auto [classe, matiere] : {std::pair{SixiemeA, Maths}, {SixiemeA, Francais}, {SixiemeB, Anglais}})
            Creer<TypeRelationClasseMatiere>(
                B->XiRelationClasseMatiere(),
                [&, classe = classe, matiere = matiere](TypeRelationClasseMatiere& r) {
                    r.NumeroClasse = classe;
                    r.NumeroMatiere = matiere;
                });
    }

    // A course through the low-level course service, with its resources, made unplaced as a
    // client makes it; APlace (none: PlacesParSemaine) is where Placer puts it afterwards, on
    // the fortnight weeks APeriode. A child's Place is its offset in its father.
    uint32_t UnCours(const std::function<void(TypeCours&)>& ARemplir,
                     std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                     uint32_t APlace = UINT32_MAX, TypeGenrePeriode APeriode = SemaineAB) {
        TypeCours c;
        B->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = B->XiSite()->NumeroSitePrincipal();
        c.Etat = APoser;
        c.Place = B->ParametresGrille()->PlacesParSemaine();
        c.Periode = SemaineAB;
        c.ChoixSemaine = {S1, S2};
        c.Duree = 1;
        c.DomainePotentiel = Semaines(1, 44);
        c.DomaineCours = TypeDomaine();
        c.NumeroCalendrier = Trimestres;
        ARemplir(c);
        const uint32_t n = FCours->DoCreerCours(c);
        DerniersLiens.clear();
        for (auto [genre, ressource] : ARessources) {
            TypeRelationCoursRessource r{};
            B->XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.NumeroCours = n;
            r.GenreRessource = genre;
            r.NumeroRessource = ressource;
            r.DomaineRelation = c.DomainePotentiel;
            DerniersLiens.push_back(FCours->DoCreerRelationCoursRessource(r));
        }
        if (APlace != UINT32_MAX) APlacer.push_back({n, APlace, APeriode});
        return n;
    }

    // The courses placed through the course service, as a client places them; then the
    // substitute of the maths course, through the substitute service.
    void PlacerCours() {
        ComPtr<IServiceCours> cours;
        GetServiceCours(B->ListeServices(), cours);
        for (const TAPlacer& p : APlacer) {
            TypeResultatPlacement resultat;
            cours->Placer(p.Cours, p.Place, p.Periode, 0, Semaines(1, 44), TypeOptionsPlacementCours{},
                          resultat);
            EXPECT_FALSE(resultat.EstUnRefus()) << "course " << p.Cours << " at " << p.Place;
        }
        // Petit stands in for Durand on the Thursday of week 5.
        ComPtr<IServiceSubstitut> substituts;
        GetServiceSubstitut(B->ListeServices(), substituts);
        EXPECT_NE(substituts->ModifierRessourceSubstitut(CoursMaths, Professeur, Durand, Petit, 0,
                                                         Semaines(5, 5), Semaines(5, 5), 24 + 1, 1, false,
                                                         {}),
                  0u);
    }

    void Cours() {
        FCours = FBase.Service<IServiceCoursBasNiveau>();
        bool deja = false;
        FCours->BufferiserMajCours(deja);
        // Monday 9:00, two hours: maths of 6A with Durand in S101.
        CoursMaths = UnCours(
            [&](TypeCours& c) {
                c.NumeroMatiere = Maths;
                c.NumeroLibelle = Atelier;
                c.NumeroPonderation = Trois2;
                c.Duree = 2;
            },
            {{Professeur, Durand}, {Classe, SixiemeA}, {TypeGenreRessource::Salle, S101}}, 1);
        // Tuesday: French of 6A, a father course of three places with two children.
        const uint32_t pere = UnCours(
            [&](TypeCours& c) {
                c.NumeroMatiere = Francais;
                c.Parente = CoursPere;
                c.Duree = 3;
            },
            {{Classe, SixiemeA}}, 8 + 2);
        // The class of the French course is shared out by its language groups.
        TypeSaisiePrecision precision{};
        B->XiSaisiePrecision()->RemplirArticleDefaut(precision);
        precision.NumeroRelationCoursRessource = DerniersLiens.front();
        precision.FormePrecision = fpClasseAPartager;
        precision.NumeroPartitionImposee = Langues;
        precision.NumeroMatierePrecisee = Francais;
        precision.DomainePrecise = Semaines(1, 44);
        uint32_t creee = 0;
        FBase.Service<IServiceSaisiePrecision>()->CreerSurModele(precision, creee);
        for (auto [decalage, partie] : {std::pair{0u, PartieA}, {1u, 0u}}) {
            const std::pair<TypeGenreRessource, uint32_t> eleves =
                partie ? std::pair{PartieDivision, partie} : std::pair{Classe, SixiemeA};
            UnCours(
                [&, decalage = decalage](TypeCours& c) {
                    c.NumeroMatiere = Francais;
                    c.Parente = CoursFils;
                    c.NumeroCoursPere = pere;
                    c.Place = decalage;
                    c.Duree = 2;
                },
                {{Professeur, Martin}, eleves});
        }
        // Wednesday: English of 6B and of the group in the lab, a fortnight.
        UnCours([&](TypeCours& c) { c.NumeroMatiere = Anglais; },
                {{Professeur, Petit},
                 {Classe, SixiemeB},
                 {TypeGenreRessource::Groupe, Latin},
                 {TypeGenreRessource::Salle, Labo}},
                16 + 3, SemaineA);
        // An unplaced course.
        UnCours(
            [&](TypeCours& c) {
                c.NumeroMatiere = Anglais;
                c.Etat = EnEchec;
            },
            {{Professeur, Petit}, {Classe, SixiemeA}});
        FCours->LibererBufferMajCours(deja);
        PlacerCours();

        const uint32_t etiquette =
            Creer<TypeEtiquetteCours>(B->XiEtiquetteCours(), [](TypeEtiquetteCours& e) {
                e.Raison = u"Sortie";
                e.Code = u"SO";
            });
        Creer<TypeRelationCoursEtiquette>(B->XiRelationCoursEtiquette(), [&](TypeRelationCoursEtiquette& r) {
            r.NumeroCours = CoursMaths;
            r.NumeroEtiquetteCours = etiquette;
            r.Semaine = 3;
        });
        Creer<TypeMemoCours>(B->XiMemoCours(), [&](TypeMemoCours& m) {
            m.Libelle = u"Apporter la calculatrice";
            m.NumeroCours = CoursMaths;
            m.Domaine = Semaines(2, 3);
        });
    }

    void AbsencesEtContraintes() {
        const uint32_t motif =
            Creer<TypeMotifAbsenceRessource>(B->XiMotifAbsenceRessource(), [](TypeMotifAbsenceRessource& m) {
                m.OrigineCreation = OCMAR_Utilisateur;
                m.Libelle = u"Jury d'examen";
            });
        // Durand away on the Thursday and Friday of week 6.
        const uint32_t semaine6 = 5 * 7 * 8;
        Creer<TypeAbsenceRessource>(B->XiAbsenceRessource(), [&](TypeAbsenceRessource& a) {
            a.PlaceDebut = semaine6 + 3 * 8;
            a.PlaceFin = semaine6 + 5 * 8 - 1;
            a.NumeroMotif = motif;
            a.GenreRessource = Professeur;
            a.NumeroRessource = Durand;
        });
        // 6B out on the Tuesday morning of week 8, Martin with them.
        const uint32_t sortie =
            Creer<TypeAbsenceRessource>(B->XiAbsenceRessource(), [&](TypeAbsenceRessource& a) {
                a.PlaceDebut = 7 * 7 * 8 + 8;
                a.PlaceFin = 7 * 7 * 8 + 8 + 3;
                a.NumeroMotif = motif;
                a.GenreRessource = Classe;
                a.NumeroRessource = SixiemeB;
            });
        Creer<TypeRelationAbsenceRessourceProf>(B->XiRelationAbsenceRessourceProf(),
                                                [&](TypeRelationAbsenceRessourceProf& r) {
                                                    r.NumeroAbsenceRessource = sortie;
                                                    r.NumeroProf = Martin;
                                                });
        const uint32_t annulation =
            Creer<TypeAnnulationCours>(B->XiAnnulationCours(), [&](TypeAnnulationCours& a) {
                a.NumeroCours = CoursMaths;
                a.GenreCauseAnnulation = cacManuelle;
                a.DomaineAnnulation = Semaines(7, 7);
            });
        Creer<TypeInfosDemandeRemplacement>(B->XiInfosDemandeRemplacement(),
                                            [&](TypeInfosDemandeRemplacement& d) {
                                                d.NumeroAnnulation = annulation;
                                                d.SemaineRemplacement = 7;
                                                d.NumeroProfesseur = Petit;
                                            });
        // Martin not on Friday afternoons; 6B prefers Monday mornings.
        Creer<TypeDisponibilite>(B->XiDisponibilite(), [&](TypeDisponibilite& d) {
            d.GenreArticle = GA_Professeur;
            d.NumeroArticle = Martin;
            d.PlaceDebut = 4 * 8 + 4;
            d.PlaceFin = 4 * 8 + 7;
            d.GenreDisponibilite = GD_IndisponibiliteDure;
            d.DomaineDisponibilite = Semaines(1, 44);
        });
        Creer<TypeDisponibilite>(B->XiDisponibilite(), [&](TypeDisponibilite& d) {
            d.GenreArticle = GA_Classe;
            d.NumeroArticle = SixiemeB;
            d.PlaceDebut = 0;
            d.PlaceFin = 3;
            d.GenreDisponibilite = GD_Voeu;
            d.DomaineDisponibilite = Semaines(1, 44);
        });
        Creer<TypeContrainteMatiereClasse>(B->XiContrainteMatiereClasse(),
                                           [&](TypeContrainteMatiereClasse& c) {
                                               c.NumeroClasse = SixiemeA;
                                               c.NumeroMatiere1 = Maths;
                                               c.NumeroMatiere2 = Francais;
                                               c.MaxHeures = 3;
                                           });
        // Durand's mornings; Martin's French free of his wishes.
        Creer<TypePrefsOptim>(B->XiPrefsOptim(), [&](TypePrefsOptim& p) {
            p.GenreRessource = Professeur;
            p.NumeroRessource = Durand;
            p.Preference = paoMatin;
            p.NbTrous = 1;
        });
        Creer<TypeRelationAssouplissementMatiereRessource>(
            B->XiRelationAssouplissementMatiereRessource(),
            [&](TypeRelationAssouplissementMatiereRessource& r) {
                r.OrigineCreation = OCRAMR_Utilisateur;
                r.Diagnostic = DiagVoeuRessource;
                r.GenreRessource = Professeur;
                r.NumeroRessource = Martin;
                r.NumeroMatiere = Francais;
            });
    }

    TBaseXiBrv* B;
    TBaseBrvFusionEssai& FBase;
    ComPtr<IServiceCoursBasNiveau> FCours;
    uint32_t Maths = 0, Francais = 0, Anglais = 0, Atelier = 0, Trois2 = 0;
    uint32_t Durand = 0, Martin = 0, Petit = 0;
    uint32_t S101 = 0, S102 = 0, Labo = 0, GroupeSalles = 0;
    uint32_t Trimestres = 0;
    uint32_t SixiemeA = 0, SixiemeB = 0, Langues = 0, PartieA = 0, Latin = 0;
    std::vector<uint32_t> DerniersLiens; // of the last course made
    struct TAPlacer {
        uint32_t Cours, Place;
        TypeGenrePeriode Periode;
    };
    std::vector<TAPlacer> APlacer;
    uint32_t CoursMaths = 0;
};

// "[a, b]" of the texts.
std::string Liste(const std::vector<std::string>& ATextes) {
    std::string s = "[";
    for (size_t i = 0; i < ATextes.size(); ++i) s += (i ? ", " : "") + ATextes[i];
    return s + "]";
}

} // namespace base_emploi_du_temps_essai

void TBaseEmploiDuTempsEssai::GrilleEtAnnee(TBaseXiBrv* ABase) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerPremierJourSemaine(2);
    g->ChargerDecoupage(8, 1);
    g->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
    g->ChargerJoursOuvres({true, true, true, true, true, false, false});
    ABase->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
}

void TBaseEmploiDuTempsEssai::Remplir(TBaseBrvFusionEssai& ABase) {
    GrilleEtAnnee(ABase.Base());
    ComPtr<ITransactionBase> transaction;
    ABase.Base()->DebuterTransaction(false, transaction);
    base_emploi_du_temps_essai::TRemplissage(ABase).Tout();
    transaction->Valider();
}

// Comparison --------------------------------------------------------------------------------

TComparaisonParClesEssai::~TComparaisonParClesEssai() = default;
TComparaisonParClesEssai::TComparaisonParClesEssai(TComparaisonParClesEssai&&) noexcept = default;

TComparaisonParClesEssai::TComparaisonParClesEssai() {
    const auto table = [&](TClass AClasse, std::vector<String> ACles, bool AComparee = true) {
        FTables.push_back({AClasse, TTable{std::move(ACles), {}, {}, AComparee}});
    };
    // Rows the compared ones refer to, known by their keys only.
    table(ClassOf<TXiStatut>(), {u"Libelle"}, false);
    table(ClassOf<TXiAutorisationProfesseur>(), {u"Libelle"}, false);
    table(ClassOf<TXiAuthentifiant>(), {u"GenreAuthentifiant", u"GenreConnexion"}, false);
    table(ClassOf<TXiEtablissementBase>(), {u"Rang"}, false);
    table(ClassOf<TXiMaquetteReleve>(), {u"Libelle"}, false);
    table(ClassOf<TXiContrat>(), {u"Code"}, false);
    table(ClassOf<TXiPonderation>(), {u"Numerateur", u"Denominateur"});
    table(ClassOf<TXiModalite>(), {u"OrigineCreation", u"Code"});
    table(ClassOf<TXiLibelleCours>(), {u"OrigineCreation", u"Libelle"});
    table(ClassOf<TXiPreselectionSemaine>(), {u"Libelle"});
    table(ClassOf<TXiAHE>(), {u"Code"});
    table(ClassOf<TXiMetaMatiere>(), {u"Libelle"});
    table(ClassOf<TXiMatiere>(), {u"Libelle", u"Code"});
    table(ClassOf<TXiContraintesProfesseur>(), {});
    table(ClassOf<TXiProfesseur>(), {u"Nom", u"Prenom"});
    table(ClassOf<TXiRelationProfMatiere>(), {});
    table(ClassOf<TXiRelationProfsIncompatibles>(), {});
    table(ClassOf<TXiRelationRemplacantMatiere>(), {});
    table(ClassOf<TXiRelationProfAHE>(), {});
    table(ClassOf<TXiSite>(), {u"Nom"});
    table(ClassOf<TXiTrajetSite>(), {});
    table(ClassOf<TXiSalle>(), {u"Nom"});
    table(ClassOf<TXiRelationSalles>(), {});
    table(ClassOf<TXiPrioriteRessourceGroupeDeSalles>(), {});
    table(ClassOf<TXiCalendrier>(), {u"Libelle"});
    table(ClassOf<TXiPeriodeCalendrier>(), {u"Libelle"});
    table(ClassOf<TXiAlternance>(), {u"Code", u"OrigineCreation"});
    table(ClassOf<TXiRelationAlternancePeriodeCalendrierCalendrier>(), {});
    table(ClassOf<TXiContraintesClasse>(), {});
    table(ClassOf<TXiClasse>(), {u"Nom"});
    table(ClassOf<TXiPartition>(), {u"NumeroClasse", u"Nom"});
    table(ClassOf<TXiPartieDeClasse>(), {u"NumeroPartition", u"Nom"});
    table(ClassOf<TXiGroupe>(), {u"NomTlx"});
    table(ClassOf<TXiRelationClasseMatiere>(), {});
    table(ClassOf<TXiRelationPartiesDeClasse>(), {});
    table(ClassOf<TXiCours>(), {u"StatutCours", u"NumeroMatiere", u"Parente", u"NumeroCoursPere", u"Duree",
                                u"DomainePotentiel", u"IdentifiantCours"});
    table(ClassOf<TXiRelationCours>(), {});
    table(ClassOf<TXiRelationCoursRessource>(), {});
    table(ClassOf<TXiSaisiePrecision>(), {});
    table(ClassOf<TXiRelationCoursSubstitut>(), {});
    table(ClassOf<TXiEtiquetteCours>(), {u"Raison"});
    table(ClassOf<TXiRelationCoursEtiquette>(), {});
    table(ClassOf<TXiMemoCours>(), {});
    table(ClassOf<TXiMotifAbsenceRessource>(), {u"Libelle"});
    table(ClassOf<TXiAbsenceRessource>(), {});
    table(ClassOf<TXiRelationAbsenceRessourceProf>(), {});
    table(ClassOf<TXiAnnulationCours>(), {});
    table(ClassOf<TXiInfosDemandeRemplacement>(), {});
    table(ClassOf<TXiDisponibilite>(), {});
    table(ClassOf<TXiContrainteMatiereClasse>(), {});
    table(ClassOf<TXiPrefsOptim>(), {});
    table(ClassOf<TXiRelationAssouplissementMatiereRessource>(), {});
}

void TComparaisonParClesEssai::Ignorer(TClass ATable, const String& AChamp) {
    for (auto& [classe, table] : FTables)
        if (classe == ATable) table.Ignores.push_back(AChamp);
}

void TComparaisonParClesEssai::Comparer(TClass ATable, std::vector<String> ACles) {
    for (auto& [classe, table] : FTables)
        if (classe == ATable) {
            table.Cles = std::move(ACles);
            table.Comparee = true;
            return;
        }
    FTables.push_back({ATable, TTable{std::move(ACles), {}, {}, true}});
}

void TComparaisonParClesEssai::ComparerSeulement(const std::vector<std::pair<TClass, std::vector<String>>>& ATables) {
    for (auto& [classe, table] : FTables) table.Comparee = false;
    for (const auto& [classe, cles] : ATables) Comparer(classe, cles);
}

// The fields a dump shows: not covered by an enclosing text form, with a text form or not records.
const std::vector<const TInfoChamp*>& TComparaisonParClesEssai::ChampsAffiches(const TTypeInfo* AType) const {
    std::unique_ptr<TChamps>& champs = FChamps[AType];
    if (!champs) {
        champs = std::make_unique<TChamps>();
        champs->Infos = std::make_unique<TInfosChamps>(AType);
        for (const TInfoChamp* c : champs->Infos->GetListeChamps())
            if (!c->Parent_Has_Repr() && (c->StringRepr() || c->TypeKind() != tkRecord))
                champs->Affiches.push_back(c);
    }
    return champs->Affiches;
}

const TComparaisonParClesEssai::TTable* TComparaisonParClesEssai::Decrire(TClass ATable) const {
    for (const auto& [classe, table] : FTables)
        if (classe == ATable) return &table;
    return nullptr;
}

void TComparaisonParClesEssai::IgnorerSi(TClass ATable, const String& AChamp,
                                         std::function<bool(const void*)> ASi) {
    for (auto& [classe, table] : FTables)
        if (classe == ATable) table.IgnoresSi.emplace_back(AChamp, ASi);
}

bool TComparaisonParClesEssai::IgnoreDansLaLigne(TClass ATable, const String& AChamp,
                                                 const void* ARecord) const {
    if (const TTable* t = Decrire(ATable))
        for (const auto& [champ, si] : t->IgnoresSi)
            if (SameText(AChamp, champ) && si(ARecord)) return true;
    return false;
}

bool TComparaisonParClesEssai::Ignore(TClass ATable, const String& AChamp) const {
    if (SameText(AChamp, u"Ident") || SameText(AChamp, u"EstExtrait") || SameText(AChamp, u"EstExtraite"))
        return true;
    if (const TTable* t = Decrire(ATable))
        for (const String& i : t->Ignores)
            if (SameText(AChamp, i) || (AChamp.size() > i.size() && SameText(AChamp.substr(0, i.size()), i) &&
                                        (AChamp[i.size()] == u'.' || AChamp[i.size()] == u'[')))
                return true;
    return false;
}

std::string TComparaisonParClesEssai::ValeurChamp(TXiClientServeur_* ATable, uint32_t ANumero,
                                                  const void* AChamp, int32_t AProfondeur) const {
    const void* ARecord = ATable->RecordDe(ANumero);
    const auto* champ = static_cast<const TInfoChamp*>(AChamp);
    for (const std::unique_ptr<TReferencement>& r : ATable->Referencements()) {
        if (!SameText(r->Champ().Nom, champ->NomChamp())) continue;
        const uint32_t n = r->NumeroReference(ARecord);
        TXiClientServeur_* cible = r->TableDest(ARecord);
        if (n == 0) return "0";
        if (!cible || !cible->Existe(n)) return "?" + std::to_string(n);
        if (cible == ATable && n == ANumero) return "(itself)";
        return ToUtf8(cible->ClassName()) + "{" + Cle(cible, n, AProfondeur + 1) + "}";
    }
    return ToUtf8(champ->StrContenuChamp(ARecord));
}

std::string TComparaisonParClesEssai::Texte(TXiClientServeur_* ATable, uint32_t ANumero, int32_t AProfondeur,
                                            bool ACles) const {
    return base_emploi_du_temps_essai::Liste(Champs(ATable, ANumero, AProfondeur, ACles));
}

std::vector<std::string> TComparaisonParClesEssai::Champs(TXiClientServeur_* ATable, uint32_t ANumero,
                                                          int32_t AProfondeur, bool ACles) const {
    const TTable* t = Decrire(ATable->ClassType());
    std::vector<std::string> textes;
    const void* record = ATable->RecordDe(ANumero);
    for (const TInfoChamp* c : ChampsAffiches(ATable->InfosArticle().TypeInfo)) {
        if (IgnoreDansLaLigne(ATable->ClassType(), c->NomChamp(), record)) continue;
        if (ACles && t && !t->Cles.empty()) {
            if (std::none_of(t->Cles.begin(), t->Cles.end(),
                             [&](const String& ACle) { return SameText(ACle, c->NomChamp()); }))
                continue;
        } else if (Ignore(ATable->ClassType(), c->NomChamp()))
            continue;
        textes.push_back(ToUtf8(c->NomChamp()) + "=" + ValeurChamp(ATable, ANumero, c, AProfondeur));
    }
    return textes;
}

std::string TComparaisonParClesEssai::Cle(TXiClientServeur_* ATable, uint32_t ANumero,
                                          int32_t AProfondeur) const {
    if (AProfondeur > 4) return "...";
    if (!Decrire(ATable->ClassType())) {
        // A table the comparison does not know: its first fields stand for its key.
        const void* record = ATable->RecordDe(ANumero);
        std::vector<std::string> textes;
        for (const TInfoChamp* c : ChampsAffiches(ATable->InfosArticle().TypeInfo))
            if (!Ignore(ATable->ClassType(), c->NomChamp()) && textes.size() < 3)
                textes.push_back(ToUtf8(c->NomChamp()) + "=" + ToUtf8(c->StrContenuChamp(record)));
        return base_emploi_du_temps_essai::Liste(textes);
    }
    return Texte(ATable, ANumero, AProfondeur, true);
}

std::string TComparaisonParClesEssai::Differences(TBaseXi* AA, TBaseXi* AB, size_t AMax) const {
    std::string resultat;
    for (const auto& [classe, description] : FTables) {
        if (!description.Comparee) continue;
        TXiClientServeur_* ta = AA->GetTableDeClasse(classe);
        TXiClientServeur_* tb = AB->GetTableDeClasse(classe);
        // Key -> the rows' texts, on each side.
        const auto lignes = [&](TXiClientServeur_* ATable) {
            std::multimap<std::string, std::vector<std::string>> m;
            for (uint32_t n : ATable->TousLesNumeros())
                m.emplace(Cle(ATable, n, 0), Champs(ATable, n, 0, false));
            return m;
        };
        std::multimap<std::string, std::vector<std::string>> a = lignes(ta), b = lignes(tb);
        std::vector<std::string> ecarts;
        // Rows equal on both sides are set aside first.
        for (auto i = a.begin(); i != a.end();) {
            auto [debut, fin] = b.equal_range(i->first);
            auto j = std::find_if(debut, fin, [&](const auto& AB_) { return AB_.second == i->second; });
            if (j != fin) {
                b.erase(j);
                i = a.erase(i);
            } else
                ++i;
        }
        using base_emploi_du_temps_essai::Liste;
        for (const auto& [cle, champs] : a) {
            auto j = b.find(cle);
            if (j == b.end()) {
                ecarts.push_back("missing in B: " + Liste(champs));
                continue;
            }
            // The same fields in the same order on both sides: only those that differ.
            std::string ecart = "differs: " + cle;
            for (size_t k = 0; k < champs.size() && k < j->second.size(); ++k)
                if (champs[k] != j->second[k])
                    ecart += "\n      A: " + champs[k] + "\n      B: " + j->second[k];
            ecarts.push_back(ecart);
            b.erase(j);
        }
        for (const auto& [cle, champs] : b) ecarts.push_back("added in B: " + Liste(champs));
        for (size_t i = 0; i < ecarts.size() && i < AMax; ++i)
            resultat += ToUtf8(ta->ClassName()) + ": " + ecarts[i] + "\n";
        if (ecarts.size() > AMax)
            resultat += ToUtf8(ta->ClassName()) + ": ... " + std::to_string(ecarts.size() - AMax) + " more\n";
    }
    return resultat;
}
