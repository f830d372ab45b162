#include "services/structure/ServiceGestionGroupe.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursLienParties.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_Service.h"

#include <set>

TLX_CLASS_IMPL(TServiceGestionGroupe)

namespace {

bool EstSubstitutComposante(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

// One resource of a normal course replaced over some weeks by the course service (0: none on that
// side); its refusal codes.
TypeRefus ModifierRessourceDuCoursNormal(IListeServicesInvocables* AListe, uint32_t ACours, TypeGenreRessource AGenre,
                                        uint32_t AAncienne, uint32_t ANouvelle, const TypeDomaine& ASemaines,
                                        const TypeOptionsModifRessource& AOptions) {
    ComPtr<IServiceRessourceCoursDirect> ressources;
    GetServiceDeListe(AListe, ressources);
    const uint32_t cours[] = {ACours};
    TCardinalDynArray anciennes, nouvelles;
    if (AAncienne) anciennes.push_back(AAncienne);
    if (ANouvelle) nouvelles.push_back(ANouvelle);
    return EnsembleRefusDeRefusMultiple(
        ressources->ModifierRessources(cours, AGenre, anciennes, nouvelles, ASemaines.FSemaines, AOptions));
}

TypeDomaine AnneeComposante() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

} // namespace

void TServiceGestionGroupe::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) ressources = *tables;
    EnregistrerService(IServiceGestionGroupe::Declaration(), 10,
                       {{u"AjouterUneComposanteAuGroupe", u"ANumeroGroupe", b->XiGroupe()},
                        {u"AjouterUneComposanteAuGroupe", u"ANumeroComposante", nullptr, false, u"AGenreComposante", ressources},
                        {u"SupprimerUneComposanteDuGroupe", u"ANumeroGroupe", b->XiGroupe()},
                        {u"SupprimerUneComposanteDuGroupe", u"ANumeroComposante", nullptr, false, u"AGenreComposante",
                         ressources}});
    EnregistrerServiceLocal(IServiceIntegriteGestionGroupe::IID);
}

uint16_t TServiceGestionGroupe::ResultatDesCausesDeLien(uint16_t ACauses) {
    uint16_t r = ACauses & 0x03FF;
    if (ACauses & 0xFC00) r |= 0x1000;
    return r;
}

void TServiceGestionGroupe::MarquerGroupeModifie(uint32_t AGroupe) {
    ComPtr<IServiceModificationRessource> marques;
    GetServiceModificationRessource(GetListeProxiesServices(), marques);
    marques->MarquerModifieeALaDateRessourceDuGenre(GroupeEx, AGroupe, TypeGenresModificationRessource{gmrTlx, gmrTlxActualise},
                                                   AnneeComposante());
}

void TServiceGestionGroupe::VerifierCorrespondanceGEP(uint32_t AGroupe) {
    TBaseXiBrv* b = Base();
    const uint32_t gep = b->XiGroupe()->GetNumeroGroupeGEP(AGroupe);
    if (gep == 0 || !b->XiGroupeGEP()->Existe(gep) || b->RequetesStructuresGEP()->GroupeConformeAuGroupeGEP(AGroupe, gep))
        return;
    ComPtr<IServiceRelationCoursServiceGEP> services;
    GetServiceRelationCoursServiceGEP(GetListeProxiesServices(), services);
    services->SupprimerCorrespondancesRessourcesLieesA(Groupe, AGroupe, AGroupe, true, false);
}

void TServiceGestionGroupe::AjouterUneComposanteAuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                                         TypeGenreRessource AGenreComposante,
                                                         bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) {
    TypeListeGenreRessourceEtNumero liees;
    EnTransaction([&] {
        AjouterComposante(ANumeroGroupe, ANumeroComposante, AGenreComposante, AAutoriserSuppressionSubstituts,
                          AMiseAJourServices, false, liees);
    });
}

void TServiceGestionGroupe::AjouterComposante(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
                                              bool ASuppressionSubstituts, bool AMiseAJourServices, bool ATest,
                                              TypeListeGenreRessourceEtNumero& ALiees) {
    TBaseXiBrv* b = Base();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    TXiPartieDeClasse* parties = b->XiPartieDeClasse();
    // 1. Classes and class parts only.
    if (AGenre != Classe && AGenre != PartieDivision) throw EErreurGroupeComposanteMauvaisGenre(String());
    VerifierModificationAutorisee(b->XiGroupe(), AGroupe);
    if (AGenre == Classe) b->XiClasse()->VerifierArticle(AComposante, false);
    else parties->VerifierArticle(AComposante, false);

    // 2. The resources linked to the component: a class's parts; a part's class and the parts
    // linked to it.
    ALiees = TypeListeGenreRessourceEtNumero();
    auto lier = [&](TypeGenreRessource AG, uint32_t AN) {
        TypeGenreRessourceEtNumero r;
        r.Init(AG, AN);
        ALiees.Append(r);
    };
    if (AGenre == Classe) {
        for (uint32_t p : parties->NumerosPartiesDeLaClasse(AComposante)) lier(PartieDivision, p);
    } else {
        lier(Classe, parties->GetNumeroClasse(AComposante));
        std::set<uint32_t> liees;
        for (uint32_t n : b->XiRelationPartiesDeClasse()->NumerosRelationsDeLaPartie(AComposante)) {
            const TypeRelationPartiesDeClasse& r = b->XiRelationPartiesDeClasse()->GetArticle(n, 1)->Contenu();
            liees.insert(r.NumeroPartie1 == AComposante ? r.NumeroPartie2 : r.NumeroPartie1);
        }
        for (uint32_t p : liees) lier(PartieDivision, p);
    }

    // 3. Already there, or a linked resource there.
    if (composantes->ExisteRelation(AGroupe, AGenre, AComposante)) throw EErreurGroupeComposanteDansGroupe(String());
    for (const TypeGenreRessourceEtNumero& r : ALiees.Items())
        if (composantes->ExisteRelation(AGroupe, r.Genre, r.Numero)) throw EErreurGroupeComposanteLieeGroupe(String());

    // 4. The group's variable-membership use.
    ComPtr<IServiceIntegriteGAEV> gaev;
    GetServiceIntegriteGAEV(GetListeProxiesServices(), gaev);
    if (!gaev->ComposanteCompatibleAvecGroupe(AGroupe, AGenre, AComposante))
        throw EErreurGroupeComposanteIncompatibleGAEV(String());

    // 5. The group's courses take the component.
    VerifierCoursDuGroupe(AGroupe, AComposante, AGenre, ASuppressionSubstituts, ATest);
    if (ATest) return;

    // 6. The component, and what follows it.
    {
        ComPtr<IServiceRelationGroupeComposante> liens;
        GetServiceRelationGroupeComposante(GetListeProxiesServices(), liens);
        uint32_t cree = 0;
        liens->Creer(AGroupe, AComposante, AGenre, cree);
    }
    MarquerGroupeModifie(AGroupe);
    ComPtr<IServiceGroupe> groupes;
    GetServiceGroupe(GetListeProxiesServices(), groupes);
    if (composantes->NumerosRelationsDuGroupe(AGroupe).size() == 1)
        groupes->ModifierNiveau(AGroupe, b->RequetesGroupe()->NiveauLePlusAvanceDuGroupe(AGroupe));
    VerifierCorrespondanceGEP(AGroupe);
    groupes->ActualiserGenreNotation(AGroupe);
    groupes->MettreAJourContratSiNecessaire(AGroupe);
    if (AMiseAJourServices) EtendreServicesALaClasse(AGroupe, ClasseDeLaComposante(AComposante, AGenre));
}

uint32_t TServiceGestionGroupe::ClasseDeLaComposante(uint32_t AComposante, TypeGenreRessource AGenre) const {
    return AGenre == PartieDivision ? Base()->XiPartieDeClasse()->GetNumeroClasse(AComposante) : AComposante;
}

// Each teaching service of the group gets its counterpart for the class; one that cannot be made
// leaves the others and the addition standing.
void TServiceGestionGroupe::EtendreServicesALaClasse(uint32_t AGroupe, uint32_t AClasse) {
    TXiService* services = Base()->XiService();
    ComPtr<IServiceService> serviceServices;
    for (uint32_t s : services->NumerosServicesDuGroupe(AGroupe, false)) {
        const TypeService service = services->GetArticleExistant(s)->Contenu();
        if (services->ChercherService(service.GenreService, service.NumeroMatiere, AClasse, service.NumeroGroupe,
                                      service.NumeroProfesseur) != 0)
            continue;
        try {
            EnTransaction([&] {
                if (!serviceServices) GetServiceDeListe(GetListeProxiesServices(), serviceServices);
                uint32_t cree = 0;
                serviceServices->CreerServicePartieGroupePourClasse(s, AClasse, cree);
            });
        } catch (const Exception&) {
        }
    }
}

void TServiceGestionGroupe::VerifierCoursDuGroupe(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
                                                  bool AAutoriserSuppressionSubstituts, bool ATest) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const TypeDomaine annee = AnneeComposante();
    std::set<uint32_t> cours;
    for (uint32_t r : liens->NumerosRelationsDeLaRessourceSurDomaine(Groupe, AGroupe, annee))
        cours.insert(liens->GetArticle(r, 1)->Contenu().NumeroCours);
    ComPtr<IServiceSubstitut> substituts;
    // In a check, substitutes in the way are noted and reported once every normal course is seen.
    bool substitutsNotes = false;
    for (uint32_t c : cours) {
        TypeCours leCours;
        b->XiCours()->LireArticle(c, leCours);
        const TypeDomaine semaines = liens->DomaineDeLaRessourceDansLeCours(Groupe, AGroupe, c, annee);
        if (leCours.StatutCours == EnseignementNormal) {
            // A normal course takes the component through the course service, over the group's weeks.
            TypeOptionsModifRessource options{cSansGererComposantes};
            if (!AAutoriserSuppressionSubstituts) options.Include(cSansSupprimerSubstitut);
            TypeRefus refus;
            try {
                refus = ModifierRessourceDuCoursNormal(GetListeProxiesServices(), c, AGenre, 0, AComposante, semaines,
                                                       options);
            } catch (const EErreurPoseSubstitutFairePlace& e) {
                // Only substitutes (no normal course) in the way.
                if (!e.ConditionsBloquantes.Contains(rasGenantsSimplesDontSubstituts) ||
                    e.ConditionsBloquantes.Contains(rasGenantsSimplesDontNormaux))
                    throw;
                if (ATest) substitutsNotes = true;
                else if (!AAutoriserSuppressionSubstituts) throw EErreurGroupeComposanteSubstituts(String());
                continue;
            }
            if (refus.Empty()) continue;
            if (refus == TypeRefus{CODE_REFUS_FAIRE_PLACE_SUBSTITUT}) {
                if (AAutoriserSuppressionSubstituts) continue;
                if (ATest) {
                    substitutsNotes = true;
                    continue;
                }
                throw EErreurGroupeComposanteSubstituts(
                    u"Ajout composante refusé: superposition, dont suppression non autorisée");
            }
            throw EErreurGroupeComposanteCoursNormaux(u"Refus non géré à ModifierRessource ?");
        }
        if (!EstSubstitutComposante(leCours.StatutCours)) continue;
        if (!substituts) GetServiceSubstitut(GetListeProxiesServices(), substituts);
        AjouterComposanteAuSubstitut(substituts.get(), AGroupe, c, leCours, AComposante, AGenre, semaines,
                                     AAutoriserSuppressionSubstituts);
    }
    if (substitutsNotes) throw EErreurGroupeComposanteSubstituts(String());
}

namespace {

// What blocks a substitute, as the bits of its conditions.
uint32_t CodeObstacleSubstitut(const EErreurPoseSubstitutFairePlace& AErreur) {
    uint32_t code = 0;
    for (uint32_t b = 0; b < 16; ++b)
        if (AErreur.ConditionsBloquantes.Contains(TypeObstacleSuperposition(b))) code |= 1u << b;
    return code;
}

constexpr uint32_t CodeRessourceAbsenteSubstitut = 1u << rasRessourceAbsente;
constexpr uint32_t CodeSubstitutsGenants = (1u << rasGenantsSimplesDontSubstituts) | (1u << rasGenantsSimplesDontNormaux);

} // namespace

// The component joins a substitute of the group over the group's weeks in it. A component absent
// there takes the group out of the substitute instead; a substitute in the way is cancelled or
// deleted when that is allowed; several weeks are then treated one at a time.
void TServiceGestionGroupe::AjouterComposanteAuSubstitut(IServiceSubstitut* ASubstituts, uint32_t AGroupe,
                                                         uint32_t ACours, const TypeCours& ALeCours,
                                                         uint32_t AComposante, TypeGenreRessource AGenre,
                                                         const TypeDomaine& ASemaines, bool ASuppressionSubstituts) {
    const TypeDomaine annee = AnneeComposante();
    auto ajouter = [&](const TypeDomaine& ARemplacees, const TypeDomaine& ARemplacantes, bool AForcer) {
        ASubstituts->ModifierRessourceSubstitut(ACours, AGenre, 0, AComposante, 0, ARemplacees, ARemplacantes,
                                                ALeCours.Place, ALeCours.Duree, AForcer,
                                                TypeOptionsModificationRessourceCours{});
    };
    auto retirerGroupe = [&](const TypeDomaine& ASemainesRetrait) {
        ASubstituts->ModifierRessourceSubstitut(ACours, Groupe, AGroupe, 0, 0, ASemainesRetrait, ASemainesRetrait,
                                                ALeCours.Place, ALeCours.Duree, ASuppressionSubstituts,
                                                TypeOptionsModificationRessourceCours{cSansGererComposantesSubstitut});
    };
    auto annuler = [&](const TypeDomaine& ASemainesAnnulees) {
        const uint32_t cours[] = {ACours};
        ASubstituts->AnnulerOuSupprimer(cours, ASemainesAnnulees, cacManuelle, 0, OOT_AnnulerSiErreur);
    };
    auto refus = [](const Exception& AErreur) {
        return EErreurGroupeComposanteSubstituts(u"Ajout composante refusé : " + AErreur.Message());
    };
    auto chaqueSemaine = [&](const std::function<void(const TypeDomaine&)>& AEtape) {
        for (uint32_t w = 1; w <= 55; ++w) {
            if (!ASemaines.Contient(w)) continue;
            TypeDomaine semaine;
            semaine.AjouterSemaine(w);
            AEtape(semaine);
        }
    };
    try {
        ajouter(annee, ASemaines, false);
        return;
    } catch (const EErreurPoseSubstitutFairePlace& e) {
        const uint32_t code = CodeObstacleSubstitut(e);
        const bool uneSemaine = ASemaines.NombreSemaines() == 1;
        if (code == CodeRessourceAbsenteSubstitut) {
            if (uneSemaine) return retirerGroupe(ASemaines);
            chaqueSemaine([&](const TypeDomaine& w) {
                try {
                    ajouter(w, w, ASuppressionSubstituts);
                } catch (const EErreurPoseSubstitutFairePlace& e2) {
                    if (CodeObstacleSubstitut(e2) != CodeRessourceAbsenteSubstitut) throw refus(e2);
                    try {
                        retirerGroupe(w);
                    } catch (const Exception&) {
                        throw EErreurGroupeComposanteSubstituts(u"Ajout composante refusé");
                    }
                }
            });
            return;
        }
        if ((code & CodeSubstitutsGenants) != 0 && ASuppressionSubstituts) {
            if (uneSemaine) return annuler(ASemaines);
            chaqueSemaine([&](const TypeDomaine& w) {
                try {
                    ajouter(annee, w, true);
                } catch (const EErreurPoseSubstitutFairePlace& e2) {
                    if (!e2.ConditionsBloquantes.Contains(rasGenantsSimplesDontSubstituts)) throw refus(e2);
                    try {
                        annuler(w);
                    } catch (const Exception&) {
                        throw EErreurGroupeComposanteSubstituts(u"Suppression de substitut gênant impossible");
                    }
                }
            });
            return;
        }
        throw refus(e);
    }
}

void TServiceGestionGroupe::SupprimerUneComposanteDuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                                           TypeGenreRessource AGenreComposante,
                                                           bool AConserverGroupeVideDansCours, bool AMiseAJourServices) {
    TBaseXiBrv* b = Base();
    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    VerifierModificationAutorisee(b->XiGroupe(), ANumeroGroupe);
    const uint32_t relation = composantes->ChercherRelation(ANumeroGroupe, AGenreComposante, ANumeroComposante);
    if (relation == 0) LeverArticleInexistant(composantes);
    EnTransaction([&] {
        {
            ComPtr<IServiceRelationGroupeComposante> composantesService;
            GetServiceRelationGroupeComposante(GetListeProxiesServices(), composantesService);
            composantesService->Supprimer(relation);
        }
        ComPtr<IServiceGroupe> groupes;
        GetServiceGroupe(GetListeProxiesServices(), groupes);
        groupes->MettreAJourContratSiNecessaire(ANumeroGroupe);
        MarquerGroupeModifie(ANumeroGroupe);
        const bool vide = !AConserverGroupeVideDansCours && composantes->EstSansComposante(ANumeroGroupe);
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        const TypeDomaine annee = AnneeComposante();
        std::set<uint32_t> cours;
        for (uint32_t r : liens->NumerosRelationsDeLaRessourceSurDomaine(Groupe, ANumeroGroupe, annee))
            cours.insert(liens->GetArticle(r, 1)->Contenu().NumeroCours);
        ComPtr<IServiceSubstitut> substituts;
        bool normauxArretes = false;
        for (uint32_t c : cours) {
            TypeCours leCours;
            b->XiCours()->LireArticle(c, leCours);
            const TypeDomaine semaines = liens->DomaineDeLaRessourceDansLeCours(Groupe, ANumeroGroupe, c, annee);
            if (leCours.StatutCours == EnseignementNormal) {
                // The component, then the emptied group, leave the course; the first refusal ends
                // the walk over the normal courses.
                if (normauxArretes) continue;
                const TypeOptionsModifRessource options{cSansGererComposantes};
                normauxArretes = !ModifierRessourceDuCoursNormal(GetListeProxiesServices(), c, AGenreComposante,
                                                                 ANumeroComposante, 0, semaines, options)
                                      .Empty() ||
                                 (vide && !ModifierRessourceDuCoursNormal(GetListeProxiesServices(), c, Groupe,
                                                                          ANumeroGroupe, 0, semaines, options)
                                               .Empty());
                continue;
            }
            if (!EstSubstitutComposante(leCours.StatutCours)) continue;
            if (!substituts) GetServiceSubstitut(GetListeProxiesServices(), substituts);
            substituts->ModifierRessourceSubstitut(c, AGenreComposante, ANumeroComposante, 0, 0, annee, semaines,
                                                   leCours.Place, leCours.Duree, true,
                                                   TypeOptionsModificationRessourceCours{});
            if (vide)
                substituts->ModifierRessourceSubstitut(c, Groupe, ANumeroGroupe, 0, 0, annee, semaines, leCours.Place,
                                                       leCours.Duree, true, TypeOptionsModificationRessourceCours{});
        }
        VerifierCorrespondanceGEP(ANumeroGroupe);
        groupes->ActualiserGenreNotation(ANumeroGroupe);
        if (AMiseAJourServices) {
            // The group's services of the class stay while another of the class's parts is still
            // one of its components: its pupils are still taught in the group.
            const uint32_t classe = ClasseDeLaComposante(ANumeroComposante, AGenreComposante);
            if (composantes->NumerosPartiesDeClasseDuGroupeDansLaClasse(ANumeroGroupe, classe).empty() &&
                !composantes->ExisteRelation(ANumeroGroupe, Classe, classe))
                RetirerServicesDeLaClasse(ANumeroGroupe, classe);
        }
    });
}

// The group's teaching services for the class go; a refusal leaves them and the removal standing.
void TServiceGestionGroupe::RetirerServicesDeLaClasse(uint32_t AGroupe, uint32_t AClasse) {
    const std::vector<uint32_t> services = Base()->XiService()->NumerosServicesDuGroupeDeLaClasse(AGroupe, AClasse, true);
    if (services.empty()) return;
    try {
        EnTransaction([&] {
            ComPtr<IServiceService> serviceServices;
            GetServiceDeListe(GetListeProxiesServices(), serviceServices);
            serviceServices->SupprimerTableau(services, OOT_AnnulerSiErreur);
        });
    } catch (const Exception&) {
    }
}

uint8_t TServiceGestionGroupe::TesterAjoutComposante(TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante,
                                                     uint32_t ANumeroGroupe, TypeListeGenreRessourceEtNumero& ARessourcesLiees) {
    uint8_t masque = 0;
    ComPtr<ITransactionBase> transaction;
    Base()->DebuterTransaction(false, transaction);
    try {
        AjouterComposante(ANumeroGroupe, ANumeroComposante, AGenreComposante, false, false, true, ARessourcesLiees);
    } catch (const EErreurGroupeComposanteDansGroupe&) {
        masque = 1;
    } catch (const EErreurGroupeComposanteLieeGroupe&) {
        masque = 2;
    } catch (const EErreurGroupeComposanteIncompatibleGAEV&) {
        masque = 4;
    } catch (const EErreurGroupeComposanteCoursNormaux&) {
        masque = 8;
    } catch (const EErreurGroupeComposanteSubstituts&) {
        masque = 16;
    } catch (...) {
        masque = 32;
    }
    // The check leaves the base as it was, whatever it found.
    transaction->Annuler();
    return masque;
}

uint16_t TServiceGestionGroupe::TesterPartiesDeGroupes(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                                       uint32_t ANumeroClasse) {
    if (ANumeroGroupe1 == 0 || ANumeroGroupe2 == 0 || ANumeroClasse == 0) return 4096;
    TXiRelationGroupeComposante* composantes = Base()->XiRelationGroupeComposante();
    // A group with several parts in the class has no part to compare.
    for (uint32_t g : {ANumeroGroupe1, ANumeroGroupe2})
        if (composantes->NumerosPartiesDeClasseDuGroupeDansLaClasse(g, ANumeroClasse).size() > 1) return 2048;
    uint16_t resultat = 0;
    ComPtr<ITransactionBase> transaction;
    Base()->DebuterTransaction(false, transaction);
    try {
        // A group without a part in the class is given a placeholder part, undone with the check.
        auto partieDuGroupe = [&](uint32_t AGroupe) {
            const std::vector<uint32_t> parties = composantes->NumerosPartiesDeClasseDuGroupeDansLaClasse(AGroupe, ANumeroClasse);
            if (!parties.empty()) return parties.front();
            ComPtr<IServicePartition> partitions;
            GetServicePartition(GetListeProxiesServices(), partitions);
            ComPtr<IServicePartieDeClasse> servicesParties;
            GetServicePartieDeClasse(GetListeProxiesServices(), servicesParties);
            uint32_t partition = 0, partie = 0;
            partitions->Creer(u"_PartitionBidonPourTestSuperposition", ANumeroClasse, GAVarentaGAEV, true, partition);
            servicesParties->CreerParGenerationAuto(u"_PartieBidonPourTestAjoutEleve", ANumeroClasse, partition,
                                                    GAPVarentaNonGAEV, 0, partie);
            AjouterUneComposanteAuGroupe(AGroupe, partie, PartieDivision, false, false);
            return partie;
        };
        const uint32_t p1 = partieDuGroupe(ANumeroGroupe1), p2 = partieDuGroupe(ANumeroGroupe2);
        ComPtr<IServiceIntegriteGestionParties> integrite;
        GetServiceIntegriteGestionParties(GetListeProxiesServices(), integrite);
        resultat = ResultatDesCausesDeLien(integrite->CodeErreurLienParties(p1, p2));
    } catch (...) {
        resultat |= 4096;
    }
    transaction->Annuler();
    return resultat;
}
