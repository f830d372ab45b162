#include "services/structure/ChangementsNiveauGenreNotationClasse.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/classes/ServicesClasses.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ServiceBrivel.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>
#include <set>

namespace {

// The subject group of a subject service's subject; 0 for none.
uint32_t MetaMatiereDuServiceChangementNiveau(TBaseXiBrv* ABase, const TypeService& AService) {
    TypeMatiere matiere{};
    if (AService.GenreService != GS_Matiere ||
        !ABase->XiMatiere()->TryLireArticle(AService.NumeroMatiere, matiere))
        return 0;
    return matiere.NumeroMetaMatiere;
}

} // namespace

TDateTime DatePublierBrevetParDefaut(const TParametresAnnee& AAnnee, TypeGenreNotation AGenre) {
    const auto& fins = AAnnee.Valeurs().DatesFinPeriodesNotation;
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return TDateTime(double(fins[SecondTrimestre]) + 1);
    case TypeGenreNotation::Semestrielle: return TDateTime(double(fins[PremierSemestre]) + 1);
    case TypeGenreNotation::Annuelle: return AAnnee.PremiereDate();
    default: return TDateTime(0.0);
    }
}

bool TChangementsNiveauGenreNotationClasse::EstNiveauDuBrevet(uint32_t ANiveau) const {
    return ANiveau != 0 && ANiveau == FBase->XiNiveau()->Niveau3EME();
}

std::vector<uint32_t> TChangementsNiveauGenreNotationClasse::GroupesDeLaClasse(uint32_t AClasse) const {
    TXiRelationGroupeComposante* composantes = FBase->XiRelationGroupeComposante();
    std::set<uint32_t> groupes;
    for (uint32_t g : composantes->NumerosGroupesContenant(Classe, AClasse)) groupes.insert(g);
    for (uint32_t p : FBase->XiPartieDeClasse()->NumerosPartiesDeLaClasse(AClasse))
        for (uint32_t g : composantes->NumerosGroupesContenant(PartieDivision, p)) groupes.insert(g);
    return {groupes.begin(), groupes.end()};
}

std::set<uint32_t> TChangementsNiveauGenreNotationClasse::MetaMatieresDuNiveau(uint32_t ANiveau) const {
    TBaseXiBrv* b = FBase;
    std::set<uint32_t> metaMatieres;
    for (uint32_t c : ReferencantsDeLaPersonne(b->XiNiveau(), ANiveau, b->XiClasse(), u"NumeroNiveau"))
        for (uint32_t s : b->XiService()->NumerosServicesDeLaClasse(c, true)) {
            const TypeService& service = b->XiService()->GetArticleExistant(s)->Contenu();
            if (const uint32_t meta = MetaMatiereDuServiceChangementNiveau(b, service))
                metaMatieres.insert(meta);
        }
    return metaMatieres;
}

void TChangementsNiveauGenreNotationClasse::DeplacerGroupesDeMatieres(uint32_t AClasse, uint32_t AAncien,
                                                                      uint32_t ANouveau) {
    TBaseXiBrv* b = FBase;
    // The teachers of the class's services without sub-services, the subject groups of its
    // subject services.
    std::set<uint32_t> professeurs, metaMatieres;
    for (uint32_t s : b->XiService()->NumerosServicesDeLaClasse(AClasse, true)) {
        const TypeService service = b->XiService()->GetArticleExistant(s)->Contenu();
        if (b->XiService()->NombreSousServices(s) == 0 && service.NumeroProfesseur != 0)
            professeurs.insert(service.NumeroProfesseur);
        if (const uint32_t meta = MetaMatiereDuServiceChangementNiveau(b, service)) metaMatieres.insert(meta);
    }
    // What the old level's other classes still teach, read once for all the groups.
    const std::set<uint32_t> enseigneesParLAncien =
        AAncien != 0 && !metaMatieres.empty() ? MetaMatieresDuNiveau(AAncien) : std::set<uint32_t>{};
    TXiRelationNiveauMetaMatiere* liensNiveaux = b->XiRelationNiveauMetaMatiere();
    ComPtr<IServiceRelationNiveauMetaMatiere> niveaux;
    auto serviceNiveaux = [&] {
        if (!niveaux) GetServiceDeListe(FService.GetListeProxiesServices(), niveaux);
        return niveaux.get();
    };
    // The old level keeps a group another of its classes still teaches; the new one gains it.
    for (uint32_t meta : metaMatieres) {
        if (AAncien != 0 && !enseigneesParLAncien.contains(meta))
            if (const uint32_t lien = liensNiveaux->NumeroDeRelation(meta, AAncien)) serviceNiveaux()->Supprimer(lien);
        if (ANouveau != 0 && liensNiveaux->NumeroDeRelation(meta, ANouveau) == 0) {
            uint32_t cree = 0;
            serviceNiveaux()->AffecterNiveauALaMetaMatiere(ANouveau, meta, cree);
        }
    }
    // The teachers' averages per subject group and level are to be made again.
    for (uint32_t prof : professeurs) {
        const std::vector<uint32_t> moyennes = b->XiRelationProfMetaMatiere()->RelationsDuProfesseur(prof);
        AppelerSiReferencants<IServiceRelationProfMetaMatiere>(FService, moyennes, [&](IServiceRelationProfMetaMatiere* s) {
            for (uint32_t l : moyennes) s->Supprimer(l);
        });
    }
}

void TChangementsNiveauGenreNotationClasse::ModifierNiveau(uint32_t AClasse, uint32_t ANiveau,
                                                           bool AAvecRepercutionSurGroupe) {
    TBaseXiBrv* b = FBase;
    if (ANiveau != 0 && !b->XiNiveau()->Existe(ANiveau)) TServiceBrivel::LeverArticleInexistant(b->XiNiveau());
    TypeClasse classe{};
    if (!b->XiClasse()->TryLireArticle(AClasse, classe)) TServiceBrivel::LeverArticleInexistant(b->XiClasse());
    const uint32_t ancien = classe.NumeroNiveau;
    if (ancien == ANiveau) return;
    classe.NumeroNiveau = ANiveau;
    b->XiClasse()->ModifierArticle(AClasse, classe);
    // A class reaching the brevet's level is published on its grading kind's default date,
    // through the class's own setter (which refuses the reserved class).
    if (EstNiveauDuBrevet(ANiveau)) {
        ComPtr<IServiceClasse> classes;
        GetServiceDeListe(FService.GetListeProxiesServices(), classes);
        classes->ModifierDatePublierBrevet(AClasse, DatePublierBrevetParDefaut(*b->ParametresAnnee(), classe.GenreNotation));
    }

    DeplacerGroupesDeMatieres(AClasse, ancien, ANiveau);

    // The class's history entries take the new level.
    std::vector<uint32_t> historiques;
    for (uint32_t n : ReferencantsDeLaPersonne(b->XiClasse(), AClasse, b->XiHistorique())) {
        TypeHistorique h{};
        b->XiHistorique()->LireArticle(n, h);
        if (h.GenreClasseHistorique == CH_Classe && h.NumeroClasse == AClasse) historiques.push_back(n);
    }
    AppelerSiReferencants<IServiceHistorique>(FService, historiques, [&](IServiceHistorique* s) {
        for (uint32_t n : historiques) s->ModifierNumeroNiveau(n, ANiveau);
    });

    // The annual appraisals at the old level and the orientation entries of the class's pupils:
    // those whose last class of the year it is. A pupil who went on to another class has his
    // level and orientation there: his yearly appraisals and the requests, opinions and decisions
    // of his new class's councils stay his.
    const std::vector<uint32_t> eleves = b->RequetesEleve()->ElevesDeDerniereClasseSurLAnnee(AClasse).GetItems();
    std::vector<uint32_t> appreciations, orientations;
    for (uint32_t e : eleves) {
        for (uint32_t n : ReferencantsDeLaPersonne(b->XiEleve(), e, b->XiAppreciationAnnuelle()))
            if (b->XiAppreciationAnnuelle()->GetArticleExistant(n)->Contenu().NumeroNiveau == ancien)
                appreciations.push_back(n);
        const std::vector<uint32_t> o = ReferencantsDeLaPersonne(b->XiEleve(), e, b->XiOrientationEleve());
        orientations.insert(orientations.end(), o.begin(), o.end());
    }
    std::sort(appreciations.begin(), appreciations.end());
    AppelerSiReferencants<IServiceAppreciationAnnuelle>(FService, appreciations, [&](IServiceAppreciationAnnuelle* s) {
        for (uint32_t n : appreciations) {
            TypeAppreciationAnnuelle a{};
            b->XiAppreciationAnnuelle()->LireArticle(n, a);
            a.NumeroNiveau = ANiveau;
            s->Modifier(n, a);
        }
    });
    AppelerSiReferencants<IServiceOrientationEleve>(FService, orientations, [&](IServiceOrientationEleve* s) {
        for (uint32_t n : orientations) s->Supprimer(n);
    });

    if (!AAvecRepercutionSurGroupe) return;
    std::vector<uint32_t> groupes;
    for (uint32_t g : GroupesDeLaClasse(AClasse)) {
        TypeGroupe groupe{};
        b->XiGroupe()->LireArticle(g, groupe);
        if (groupe.NumeroNiveau == ancien) groupes.push_back(g);
    }
    AppelerSiReferencants<IServiceGroupe>(FService, groupes, [&](IServiceGroupe* s) {
        for (uint32_t g : groupes) s->ModifierNiveau(g, ANiveau);
    });
}

// The pupil's bonuses follow the kind, each moved, copied or dropped among its service's links.
void TChangementsNiveauGenreNotationClasse::SuivreBonusDeLEleve(uint32_t AEleve, uint32_t AClasse,
                                                                TypeGenreNotation AGenre) {
    TBaseXiBrv* b = FBase;
    const std::vector<uint32_t> bonus = ReferencantsDeLaPersonne(b->XiEleve(), AEleve, b->XiRelationEleveService());
    if (bonus.empty()) return;
    ComPtr<IServiceRelationEleveService> service;
    GetServiceDeListe(FService.GetListeProxiesServices(), service);
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    TXiRelationPeriodeNotationService* liens = b->XiRelationPeriodeNotationService();
    for (uint32_t l : bonus) {
        const TypeRelationEleveService r = b->XiRelationEleveService()->GetArticleExistant(l)->Contenu();
        TypeRelationPeriodeNotationService lien{};
        if (!liens->TryLireArticle(r.NumeroRelationPeriodeNotationService, lien)) continue;
        TypeService duLien{};
        if (b->XiService()->TryLireArticle(lien.NumeroService, duLien) && duLien.NumeroClasse != 0 &&
            duLien.NumeroClasse != AClasse)
            continue;
        auto est = [&](TypePeriodeNotationOfficielle AIndice) {
            return lien.NumeroPeriodeNotation != 0 && lien.NumeroPeriodeNotation == periodes->GetPeriodeOfficielle(AIndice);
        };
        auto versLien = [&](TypePeriodeNotationOfficielle AIndice) {
            return liens->NumeroDeRelation(periodes->GetPeriodeOfficielle(AIndice), lien.NumeroService);
        };
        auto deplacer = [&](TypePeriodeNotationOfficielle AIndice) {
            service->ModifierRelationPeriodeNotationService(l, versLien(AIndice));
        };
        auto ajouter = [&](TypePeriodeNotationOfficielle AIndice) {
            uint32_t cree = 0;
            service->Creer(AEleve, versLien(AIndice), r.Bonus, cree);
        };
        switch (AGenre) {
        case TypeGenreNotation::Trimestrielle:
            if (est(PremierSemestre)) {
                deplacer(PremierTrimestre);
            } else if (est(SecondSemestre)) {
                deplacer(SecondTrimestre);
                ajouter(TroisiemeTrimestre);
            } else if (est(PeriodeContinue)) {
                deplacer(PremierTrimestre);
                ajouter(SecondTrimestre);
                ajouter(TroisiemeTrimestre);
            }
            break;
        case TypeGenreNotation::Semestrielle:
            if (est(PremierTrimestre)) {
                deplacer(PremierSemestre);
            } else if (est(SecondTrimestre)) {
                deplacer(SecondSemestre);
            } else if (est(TroisiemeTrimestre)) {
                service->Supprimer(l);
            } else if (est(PeriodeContinue)) {
                deplacer(PremierSemestre);
                ajouter(SecondSemestre);
            }
            break;
        case TypeGenreNotation::Annuelle:
            if (est(PremierTrimestre) || est(PremierSemestre))
                deplacer(PeriodeContinue);
            else if (est(SecondTrimestre) || est(TroisiemeTrimestre) || est(SecondSemestre))
                service->Supprimer(l);
            break;
        default: break;
        }
    }
}

void TChangementsNiveauGenreNotationClasse::SuivreAppreciationsDeLEleve(uint32_t AEleve, uint32_t AClasse,
                                                                        TypeGenreNotation AGenre) {
    TBaseXiBrv* b = FBase;
    const std::vector<uint32_t> appreciations = ReferencantsDeLaPersonne(b->XiEleve(), AEleve, b->XiAppreciation());
    if (appreciations.empty()) return;
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    auto officielle = [&](TypePeriodeNotationOfficielle AIndice) { return periodes->GetPeriodeOfficielle(AIndice); };
    // The period of the new kind an appraisal of APeriode moves to, 0 for none.
    auto cible = [&](uint32_t APeriode) -> uint32_t {
        if (APeriode == 0) return 0;
        auto est = [&](TypePeriodeNotationOfficielle AIndice) { return APeriode == officielle(AIndice); };
        switch (AGenre) {
        case TypeGenreNotation::Trimestrielle:
            if (est(PremierSemestre) || est(PeriodeContinue)) return officielle(PremierTrimestre);
            if (est(SecondSemestre)) return officielle(SecondTrimestre);
            return 0;
        case TypeGenreNotation::Semestrielle:
            if (est(PremierTrimestre) || est(PeriodeContinue)) return officielle(PremierSemestre);
            if (est(SecondTrimestre)) return officielle(SecondSemestre);
            return 0;
        case TypeGenreNotation::Annuelle:
            return est(PremierTrimestre) || est(PremierSemestre) ? officielle(PeriodeContinue) : 0;
        default: return 0;
        }
    };
    ComPtr<IServiceAppreciation> service;
    GetServiceDeListe(FService.GetListeProxiesServices(), service);
    for (uint32_t n : appreciations) {
        TypeAppreciation a{};
        if (!b->XiAppreciation()->TryLireArticle(n, a)) continue;
        if (a.NumeroClasse != 0 && a.NumeroClasse != AClasse) continue;
        const uint32_t t = cible(a.NumeroPeriodeNotation);
        if (t == 0 || t == a.NumeroPeriodeNotation || !periodes->Existe(t)) continue;
        // The appraisal moved replaces the one already in its place.
        if (const uint32_t occupee =
                b->XiAppreciation()->ChercherAppreciation(a.NumeroEleve, a.NumeroClasse, a.NumeroService, t, a.Rang);
            occupee != 0 && occupee != n)
            service->Supprimer(occupee);
        a.NumeroPeriodeNotation = t;
        service->Modifier(n, a);
    }
}

void TChangementsNiveauGenreNotationClasse::SupprimerOrientationsDeFinDAnnee(uint32_t AEleve) {
    TBaseXiBrv* b = FBase;
    std::vector<uint32_t> orientations;
    for (uint32_t n : ReferencantsDeLaPersonne(b->XiEleve(), AEleve, b->XiOrientationEleve())) {
        TypeOrientationEleve o{};
        if (b->XiOrientationEleve()->TryLireArticle(n, o) &&
            (o.GenreOrientation == CO_DemandeFamilleT2 || o.GenreOrientation == CO_AvisConseil))
            orientations.push_back(n);
    }
    AppelerSiReferencants<IServiceOrientationEleve>(FService, orientations, [&](IServiceOrientationEleve* s) {
        for (uint32_t n : orientations) s->Supprimer(n);
    });
}

void TChangementsNiveauGenreNotationClasse::SuivrePeriodesDuDevoir(uint32_t ARelation, TypeGenreNotation AGenre) {
    TBaseXiBrv* b = FBase;
    TypeRelationDevoirService r{};
    b->XiRelationDevoirService()->LireArticle(ARelation, r);
    auto officielle = [&](uint32_t APeriode) {
        TypePeriodeNotation p{};
        return APeriode != 0 && b->XiPeriodeNotation()->TryLireArticle(APeriode, p) &&
               p.InfosPeriodeNotation.GenreNotation != TypeGenreNotation::Aucun;
    };
    const bool principale = officielle(r.NumeroPeriodeNotationPrincipale),
               secondaire = officielle(r.NumeroPeriodeNotationSecondaire);
    if (!principale && !secondaire) return;
    TypeDevoir devoir{};
    b->XiDevoir()->LireArticle(r.NumeroDevoir, devoir);
    ComPtr<IServiceRelationDevoirService> service;
    GetServiceDeListe(FService.GetListeProxiesServices(), service);
    TRequetesServiceNotation* requetes = b->RequetesServiceNotation();
    if (uint32_t q = r.NumeroPeriodeNotationPrincipale;
        principale && requetes->PeriodeEquivalente(q, AGenre, devoir.DateDevoir))
        service->ModifierPeriodePrincipale(ARelation, q);
    if (uint32_t q = r.NumeroPeriodeNotationSecondaire;
        secondaire && requetes->PeriodeEquivalente(q, AGenre, devoir.DateDevoir))
        service->ModifierPeriodeSecondaire(ARelation, q);
}

void TChangementsNiveauGenreNotationClasse::ModifierGenreNotation(uint32_t AClasse, TypeGenreNotation AGenre) {
    TBaseXiBrv* b = FBase;
    TypeClasse classe{};
    if (!b->XiClasse()->TryLireArticle(AClasse, classe)) TServiceBrivel::LeverArticleInexistant(b->XiClasse());
    classe.GenreNotation = AGenre;
    if (EstNiveauDuBrevet(classe.NumeroNiveau))
        classe.DatePublierBrevet = DatePublierBrevetParDefaut(*b->ParametresAnnee(), AGenre);
    b->XiClasse()->ModifierArticle(AClasse, classe);

    for (uint32_t s : b->XiService()->NumerosServicesDeLaClasse(AClasse, true))
        for (uint32_t r : b->XiRelationDevoirService()->RelationsDuService(s)) SuivrePeriodesDuDevoir(r, AGenre);
    // Appraisals by period and orientation entries follow the kind.
    const TParametresAnnee* annee = b->ParametresAnnee();
    // The term requests and council opinions of a pupil gone on to another class are his new
    // class's: only those of the pupils the class keeps go.
    const TypeEnsembleCardinal restes = b->RequetesEleve()->ElevesDeDerniereClasseSurLAnnee(AClasse);
    for (uint32_t e :
         b->RequetesEleve()->ElevesDeLaClasse(AClasse, false, annee->PremiereDate(), annee->DerniereDate()).GetItems()) {
        SuivreBonusDeLEleve(e, AClasse, AGenre);
        SuivreAppreciationsDeLEleve(e, AClasse, AGenre);
        if (AGenre == TypeGenreNotation::Annuelle && restes.Contains(e)) SupprimerOrientationsDeFinDAnnee(e);
    }
    const std::vector<uint32_t> groupes = GroupesDeLaClasse(AClasse);
    AppelerSiReferencants<IServiceGroupe>(FService, groupes, [&](IServiceGroupe* s) {
        for (uint32_t g : groupes) s->ActualiserGenreNotation(g);
    });
    // The class's period links: the layout of a period outside the new kind goes back to the
    // standard one, a yearly class rounds none of them. The links of a class that need neither
    // ask nothing of their owner.
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    auto officielle = [&](std::initializer_list<TypePeriodeNotationOfficielle> AIndices, uint32_t APeriode) {
        return APeriode != 0 && std::any_of(AIndices.begin(), AIndices.end(), [&](TypePeriodeNotationOfficielle i) {
                   return periodes->GetPeriodeOfficielle(i) == APeriode;
               });
    };
    auto horsDuGenre = [&](uint32_t APeriode) {
        switch (AGenre) {
        case TypeGenreNotation::Trimestrielle: return officielle({PremierSemestre, SecondSemestre, PeriodeContinue}, APeriode);
        case TypeGenreNotation::Semestrielle:
            return officielle({PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PeriodeContinue}, APeriode);
        case TypeGenreNotation::Annuelle:
            return officielle({PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre, SecondSemestre},
                              APeriode);
        default: return false;
        }
    };
    const bool annuelle = AGenre == TypeGenreNotation::Annuelle;
    std::vector<uint32_t> liens, bulletins;
    for (uint32_t l : ReferencantsDeLaPersonne(b->XiClasse(), AClasse, b->XiRelationPeriodeNotationClasse())) {
        TypeRelationPeriodeNotationClasse r{};
        b->XiRelationPeriodeNotationClasse()->LireArticle(l, r);
        const bool bulletin = horsDuGenre(r.NumeroPeriodeNotation);
        if (bulletin) bulletins.push_back(l);
        if (bulletin || annuelle) liens.push_back(l);
    }
    AppelerSiReferencants<IServiceRelationPeriodeNotationClasse>(FService, liens, [&](IServiceRelationPeriodeNotationClasse* s) {
        const uint32_t standard = b->XiBulletin()->NumeroBulletinStandard();
        for (uint32_t l : bulletins) s->ModifierBulletin(l, standard);
        if (annuelle)
            for (uint32_t l : liens) s->ModifierArrondi(l, Type_Arrondi::PasDArrondi);
    });
    if (!annuelle) return;
    // A yearly class's own services (not its groups') round nothing on their link without period.
    std::vector<uint32_t> sansPeriode;
    for (uint32_t s : b->XiService()->NumerosServicesDeLaClasse(AClasse, false))
        if (const uint32_t l = b->XiRelationPeriodeNotationService()->NumeroDeRelation(0, s)) sansPeriode.push_back(l);
    AppelerSiReferencants<IServiceRelationPeriodeNotationService>(
        FService, sansPeriode, [&](IServiceRelationPeriodeNotationService* s) {
            for (uint32_t l : sansPeriode) s->ModifierArrondi(l, Type_Arrondi::PasDArrondi);
        });
}
