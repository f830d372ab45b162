#pragma once
// Stand-ins, in the base's list of services, for the services that complex courses call:
//
//     precision entries     rows created, modified and deleted in the table as they stand
//     course-resource link  ModifierPrecisionDeRelation writes the subject and group name asked
//     complex course        CreerSeancesCours notes the call and makes one group per session
//                           (named "Seance<i>"), answering them and no child course, or False
//                           when RefuserCreation; ChercherGroupeFinalCours notes its arguments
//                           and answers GroupeFinal
//
// Each call is noted; every other operation raises.

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <string>
#include <vector>

class TServicesCoursComplexeEssai : public TObjetInterfacable,
                                    public virtual IServiceSaisiePrecision,
                                    public virtual IServiceRessourceCoursDirect,
                                    public virtual IServiceCoursComplexe,
                                    public virtual IListeServicesInvocables {
public:
    // What CreerSeancesCours received.
    struct TypeCreation {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeModeRepartitionCours Mode;
        TInfoGenerationSeances::TInfoPartitionDynArray Partitions;
        TInfoGenerationSeances::TInfoPartieDynArray PartiesMatiere, AutresParties;
        TypeRecNumerosRessourcesParGenre Ressources;
        TInfoGenerationSeances::TPrecisionProfDynArray Profs;
        TInfoGenerationSeances::TPrecisionGroupeDynArray Groupes;
    };

    explicit TServicesCoursComplexeEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {
        FBase->SetListeServices(this);
    }
    ~TServicesCoursComplexeEssai() override { FBase->SetListeServices(nullptr); }
    TServicesCoursComplexeEssai(const TServicesCoursComplexeEssai&) = delete;
    TServicesCoursComplexeEssai& operator=(const TServicesCoursComplexeEssai&) = delete;

    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceSaisiePrecision, IServiceRessourceCoursDirect, IServiceCoursComplexe,
                            IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        if (AGuid == IServiceSaisiePrecision::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceSaisiePrecision*>(this));
        else if (AGuid == IServiceRessourceCoursDirect::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceRessourceCoursDirect*>(this));
        else if (AGuid == IServiceCoursComplexe::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceCoursComplexe*>(this));
    }

    // The precision entries.
    void CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) override {
        ASaisiePrecision.Ident = FBase->XiSaisiePrecision()->ProchainIdent();
        ANumeroCree = FBase->XiSaisiePrecision()->CreerArticleSansControle(ASaisiePrecision);
        Appels.push_back("Saisie.Creer");
    }
    void ModifierSurModele(uint32_t ANumero, TypeSaisiePrecision& ASaisiePrecision) override {
        TypeSaisiePrecision ancienne;
        FBase->XiSaisiePrecision()->LireArticle(ANumero, ancienne);
        ASaisiePrecision.Ident = ancienne.Ident;
        FBase->XiSaisiePrecision()->ModifierArticleSansControle(ANumero, ASaisiePrecision);
        Appels.push_back("Saisie.Modifier");
    }
    void Supprimer(uint32_t ANumero) override {
        FBase->XiSaisiePrecision()->Supprimer(ANumero);
        Appels.push_back("Saisie.Supprimer");
    }
    void ModifierFormePrecision(uint32_t, TypeFormePrecision) override { NonPrevu(); }
    void ModifierPartition(uint32_t, uint32_t) override { NonPrevu(); }
    ComPtr<IResultat> ModifierPartitionTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override {
        NonPrevu();
    }
    void ModifierMatiere(uint32_t, uint32_t) override { NonPrevu(); }
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override {
        NonPrevu();
    }
    void ModifierAlternance(uint32_t, uint32_t) override { NonPrevu(); }
    ComPtr<IResultat> ModifierAlternanceTableau(std::span<const uint32_t>, uint32_t,
                                                TypeOptionOperationTableau) override {
        NonPrevu();
    }
    void ModifierPonderation(uint32_t, uint32_t) override { NonPrevu(); }
    ComPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t>, uint32_t,
                                                 TypeOptionOperationTableau) override {
        NonPrevu();
    }
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override { NonPrevu(); }
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { NonPrevu(); }

    // The course-resource links.
    void ModifierPrecisionDeRelation(uint32_t ARelation, const TypePrecisionsRelation& APrecisions, uint32_t ANumeroMatiere,
                                     uint32_t, uint32_t, const String& ANomGroupe) override {
        TypeRelationCoursRessource r;
        FBase->XiRelationCoursRessource()->LireArticle(ARelation, r);
        if (APrecisions.Contains(cccMatiereRelation)) r.NumeroMatiere = ANumeroMatiere;
        if (APrecisions.Contains(cccNomGroupeRelation)) r.NomGroupe = ANomGroupe;
        FBase->XiRelationCoursRessource()->ModifierArticleSansControle(ARelation, r);
        Appels.push_back("Relation.Precision " + std::to_string(ARelation));
    }
    TypeRefusMultiple ModifierRessources(std::span<const uint32_t>, TypeGenreRessource, const TCardinalDynArray&,
                                         const TCardinalDynArray&, const TypeDomaineHebdomadaire&,
                                         const TypeOptionsModifRessource&) override {
        NonPrevu();
    }
    void AppliquerSubstitutionRessources(TSubstitutionRessources*) override { NonPrevu(); }
    TypeRefus DifferencierGaev(uint32_t, uint32_t, uint32_t&, const String&, const TypeDomaine&, bool) override {
        NonPrevu();
    }
    TypeRefus SetDomaineRelationCoursRessource(uint32_t, const TypeDomaineHebdomadaire&, TypeGenreRessource,
                                               std::span<const uint32_t>, const TypeOptionsModifRessource&) override {
        NonPrevu();
    }
    void ModifierMatiereProfDansCours(uint32_t, uint32_t, uint32_t) override { NonPrevu(); }

    // The complex courses.
    bool CreerSeancesCours(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
                           const TInfoGenerationSeances::TInfoPartitionDynArray& ATabPartitionsACreer,
                           const TInfoGenerationSeances::TInfoPartieDynArray& ATabPartiesACreerMat,
                           const TInfoGenerationSeances::TInfoPartieDynArray& ATabPartiesACreerSaufMat,
                           const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
                           const TInfoGenerationSeances::TPrecisionProfDynArray& APrecisionsProf,
                           const TInfoGenerationSeances::TPrecisionGroupeDynArray& APrecisionsGroupe,
                           TCardinalDynArray& ANumerosGroupesSeances, TCardinalDynArray& ANumerosCoursFils) override {
        Creations.push_back({ANoCoursRacine, ADomaine, AMode, ATabPartitionsACreer, ATabPartiesACreerMat,
                             ATabPartiesACreerSaufMat, ATabRessEleves, APrecisionsProf, APrecisionsGroupe});
        ANumerosGroupesSeances.clear();
        ANumerosCoursFils.clear();
        if (RefuserCreation) return false;
        for (size_t i = 0; i < APrecisionsGroupe.size(); ++i) {
            TypeGroupe g;
            FBase->XiGroupe()->InitialiserArticle(&g);
            g.NomTlx = g.NomVarenta = u"Seance" + IntToStr(int32_t(i));
            g.Ident = FBase->XiGroupe()->ProchainIdent();
            ANumerosGroupesSeances.push_back(FBase->XiGroupe()->CreerArticleSansControle(g));
            GroupesCrees.push_back(ANumerosGroupesSeances.back());
        }
        return true;
    }
    uint32_t ChercherGroupeFinalCours(uint32_t ANoSeance, const String& APrefixeRequis,
                                      uint32_t AMatiereCaracteristique) override {
        Appels.push_back("GroupeFinal " + std::to_string(ANoSeance) + " " + ToUtf8(APrefixeRequis) + " " +
                         std::to_string(AMatiereCaracteristique));
        if (LeverGroupeFinal) throw Exception(u"groupe final refusé pour l'essai");
        return GroupeFinal;
    }
    uint32_t CreerPartitionAutomatique(uint32_t, TypeGenreGenerationAutomatiquePartie) override { NonPrevu(); }

    std::vector<std::string> Appels;
    std::vector<TypeCreation> Creations;
    std::vector<uint32_t> GroupesCrees;
    bool RefuserCreation = false;
    uint32_t GroupeFinal = 0;
    bool LeverGroupeFinal = false;

private:
    [[noreturn]] static void NonPrevu() { throw Exception(u"opération sans remplaçant d'essai"); }

    TBaseXiBrv* FBase;
};
