#pragma once
// A school base with the structure and course fixture (classes, parts, courses placed on weeks)
// and the class-link and teaching services over it, with small helpers making subjects and study codes.
// The structure fixture's stand-ins of the grading-period links of classes, the staff links of
// resources, the levels and the links between parts give way to their real services.

#include "services/planning/ServicesRelationsRessources.h"
#include "services/structure/ServiceNiveau.h"
#include "services/structure/tests/StructureEssai.h"
#include "services/teaching/ServicesPeriodesNotationClasses.h"
#include "services/teaching/ServiceService.h"
#include "services/teaching/ServicesRelationsClasse.h"
#include "services/teaching/ServicesRelationsMetaMatiere.h"
#include "services/teaching/ServicesEnseignementsOrientation.h"
#include "services/teaching/ServicesOffresEtablissements.h"
#include "services/teaching/ServicesSurSousMatieres.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

struct TBaseEnseignementEssai : TBaseStructureEssai {
    TBaseEnseignementEssai() {
        for (const TGUID& remplace : {IServiceRelationPeriodeNotationClasse::IID, IServiceRelationPersonnelRessource::IID,
                                      IServiceNiveau::IID, IServiceRelationPartiesDeClasse::IID})
            Liste->SetProxy(remplace, nullptr);
        TServiceInvocable::Creer<TServiceRelationPeriodeNotationClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationPersonnelRessource>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceNiveau>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationPartiesDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClasseMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClasseMEF>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSousFamille>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSousMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSurMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSpecialite>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationSpecialiteOption>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationSpecialiteEtablissement>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationMetaMatiereEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationNiveauMetaMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceService>(Liste.get(), Base());
    }
    uint32_t NouvelleMetaMatiere(const String& ALibelle) {
        TypeMetaMatiere m{};
        Base()->XiMetaMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        return Base()->XiMetaMatiere()->CreerArticle(m);
    }
    uint32_t NouveauNiveau(const String& ALibelle) {
        TypeNiveau n{};
        Base()->XiNiveau()->RemplirArticleDefaut(n);
        n.Libelle = ALibelle;
        return Base()->XiNiveau()->CreerArticle(n);
    }
    uint32_t NouvelEleve(const String& ANom) {
        TypeEleve e{};
        Base()->XiEleve()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Ident = Base()->XiEleve()->ProchainIdent();
        return Base()->XiEleve()->CreerArticleSansControle(e);
    }
    // The option-establishment pairs' own service.
    void ServirOptionsEtablissements() {
        TServiceInvocable::Creer<TServiceRelationOptionEtablissement>(Liste.get(), Base());
    }
    uint32_t NouvelleOrientation(const String& ALibelle) {
        TypeOrientation o{};
        Base()->XiOrientation()->RemplirArticleDefaut(o);
        o.Libelle = ALibelle;
        return Base()->XiOrientation()->CreerArticle(o);
    }
    uint32_t NouvelleOption(const String& ALibelle) {
        TypeOption o{};
        Base()->XiOption()->RemplirArticleDefaut(o);
        o.Option1 = ALibelle;
        return Base()->XiOption()->CreerArticle(o);
    }
    uint32_t NouvelEtablissement(const String& ANom, uint32_t AIdent) {
        TypeEtablissement e{};
        Base()->XiEtablissement()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Ident = AIdent;
        return Base()->XiEtablissement()->CreerArticleSansControle(e);
    }
    uint32_t OffreOption(uint32_t APaire, uint32_t AEtablissement) {
        TypeRelationOptionEtablissement r{};
        Base()->XiRelationOptionEtablissement()->RemplirArticleDefaut(r);
        r.NumeroRelationSpecialiteOption = APaire;
        r.NumeroEtablissement = AEtablissement;
        return Base()->XiRelationOptionEtablissement()->CreerArticle(r);
    }
    // A pupil's wish of that speciality.
    uint32_t VoeuDeSpecialite(const String& AEleve, uint32_t AOrientation, uint32_t ASpecialite) {
        TypeOrientationEleve v{};
        Base()->XiOrientationEleve()->RemplirArticleDefaut(v);
        v.NumeroEleve = NouvelEleve(AEleve);
        v.Ident = Base()->XiOrientationEleve()->ProchainIdent();
        v.NumeroOrientation = AOrientation;
        v.NumeroSpecialite = ASpecialite;
        return Base()->XiOrientationEleve()->CreerArticleSansControle(v);
    }
    // The family links' service stood in: its array deletion deletes the rows, or refuses whole
    // when one of them is RelationRefusee.
    void RemplacerRelationsFamille() {
        auto* b = Base();
        TRemplacantEssai& liens = Remplacer<IServiceRelationFamille>();
        liens.Actions[IServiceRelationFamille::kNumero_SupprimerTableau] = [b, this](TCadreAppel c) {
            const auto& numeros = *static_cast<std::span<const uint32_t>*>(c[1]);
            for (uint32_t l : numeros)
                if (l == RelationRefusee) throw EExceptionSerialisable(u"Suppression impossible");
            for (uint32_t l : numeros) b->XiRelationFamille()->Supprimer(l);
        };
    }
    uint32_t RelationRefusee = 0;

    uint32_t NouvelleFamille(const String& ANom) {
        TypeFamille f{};
        Base()->XiFamille()->RemplirArticleDefaut(f);
        f.Nom = ANom;
        f.GenresFamille = TypeGenresFamille{FAM_Classe};
        return Base()->XiFamille()->CreerArticle(f);
    }
    uint32_t LienFamille(uint32_t AFamille, uint32_t ASousFamille, uint32_t AClasse) {
        TypeRelationFamille r{};
        Base()->XiRelationFamille()->RemplirArticleDefaut(r);
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroElement = AClasse;
        r.GenreFamilleElement = FAM_Classe;
        return Base()->XiRelationFamille()->CreerArticle(r);
    }
    // A teaching service of that subject (or sub-subject) for the class, under the super-subject.
    uint32_t NouveauServiceEnseignement(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                                        uint32_t ASurMatiere) {
        TypeService s{};
        Base()->XiService()->RemplirArticleDefaut(s);
        s.Ident = Base()->XiService()->ProchainIdent();
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroSurMatiere = ASurMatiere;
        return Base()->XiService()->CreerArticleSansControle(s);
    }

    uint32_t NouvelleMatiere(const String& ALibelle) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return Base()->XiMatiere()->CreerArticle(m);
    }
    uint32_t NouveauMEF(const String& ACode) {
        TypeMEF m{};
        Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base()->XiMEF()->CreerArticle(m);
    }
    // A placed course on weeks 1 to 10 of that subject, given to the resource.
    uint32_t CoursDeMatiere(uint32_t AMatiere, uint32_t ARessource, TypeGenreRessource AGenre,
                            TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t c = NouveauCoursPlace(Semaines(1, 10), AStatut);
        TypeCours cours = Cours(c);
        cours.NumeroMatiere = AMatiere;
        Base()->XiCours()->ModifierArticle(c, cours);
        Lier(c, ARessource, AGenre, Semaines(1, 10));
        return c;
    }
    uint32_t LienMatiere(uint32_t AClasse, uint32_t AMatiere) {
        return Base()->XiRelationClasseMatiere()->LienClasseMatiere(AClasse, AMatiere);
    }
    uint32_t Poids(uint32_t ALien) const {
        return Base()->XiRelationClasseMatiere()->GetArticleExistant(ALien)->Contenu().Poids;
    }
};
