#pragma once
// The orientation tables of the tests: a new base given one row of each with the pupil,
// speciality, option, establishment and zone they name, and older bases holding them in their
// older layouts, one base per product and version that chooses them, their sections in the
// catalogue's order (their rows name pupils these bases do not hold: what matters is the
// layouts). Shared by their test and the fuzz targets of base files and stored tables, whose
// seeds they are.

#include "storedtables/tables/NetTableBrv_Orientation.h"
#include "storedtables/tables/NetTableBrv_OrientationEleve.h"
#include "storedtables/tables/NetTableBrv_RelationsOrientation.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeSortie.h"

#include <vector>

namespace anciennes_essai {

// A template's layout as the older bases kept it: ranks 15 to 1, every other column shown, the
// widths numbered.
template <class TypeNet>
void ColonnesModeleEssai(TypeNet& AModele) {
    for (uint32_t c = 0; c < TypeTableauRangColonnesOrientation::Taille; ++c) {
        AModele.TabRangCol.Elements[c] = 15 - c;
        AModele.TabVisibleCol.Elements[c] = c % 2 == 0;
        for (uint32_t t = 0; t < TTableauIndexe<TypeGenreTailleColonne, int32_t>::Taille; ++t)
            AModele.TabLargeurCol.Elements[c].Elements[t] = int32_t(c * 10 + t);
    }
}

inline std::vector<TypeBaseAncienne> BasesOrientationAnciennes() {
    using stockees_essai::Section;
    auto section = [](const char* ANom, const char* AClasse, const TBytes& ARecord) {
        return TypeSectionAncienne{ANom, AClasse, Section({ARecord}, true, -1, 1)};
    };
    TypeNetModeleOrientationVRTAvantBrivel modele{};
    modele.Ident = 1;
    modele.Libelle = u" csp ";
    ColonnesModeleEssai(modele);
    TypeNetOrientationBrvAvant2000 orientation{1, u"2NDE PRO", CycleCourt};

    // The marks product before 12: the establishment an old host one.
    TypeBaseAncienne v11{"orientation-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    {
        TypeNetOrientationEleveVRTAvant12_0_0 eleve{1, 1, CO_DemandeFamilleT2, 1, 1, 0, 4, 0, 0, 0,
                                                    AVO_Favorable, OSO_Varenta};
        v11.Sections = {
            section("MODELEORIENTATION", "TNetModeleOrientationVRTAvantBrivel", RecordAncien(modele)),
            section("ORIENTATION", "TNetOrientationBrvAvant2000", RecordAncien(orientation)),
            section("ORIENTATIONELEVE", "TNetOrientationEleveVRTAvant12_0_0", RecordAncien(eleve)),
            section("RELATIONETABLISSEMENTLV1", "TNetRelationEtablissementAccueilLV1VRTAvant12_0_0",
                    RecordAncien(TypeNetRelationEtablissementLV1VRTAvant12_0_0{1, 4, 1})),
            section("RELATIONOPTIONETABLISSEMENT", "TNetRelationOptionEtablissementAccueilVRTAvant12_0_0",
                    RecordAncien(TypeNetRelationOptionEtablissementAccueilVRTAvant12_0_0{1, 1, 4})),
            section("RELATIONSPECIALITEETABLISSEMENT", "TNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0",
                    RecordAncien(TypeNetRelationSpecialiteEtablissementAccueilVRTAvant12_0_0{1, 1, 4})),
            section("RELATIONORIENTATIONETABLISSEMENT", "TNetRelationOrientationEtablissementAccueilVRTAvant12_0_0",
                    RecordAncien(TypeNetRelationOrientationEtablissementAccueilVRTAvant12_0_0{1, 1, 4})),
        };
    }

    // The marks product from 12 to 19: the comment an ident.
    TypeBaseAncienne v19{"orientation-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    {
        TypeNetOrientationEleveVrtAvantBrivel eleve{1, 1, CO_AvisConseil, 1, 1, 0, 0, 0, 0, 0,
                                                    AVO_Reserve, OSO_Internet};
        v19.Sections = {
            section("MODELEORIENTATION", "TNetModeleOrientationVRTAvantBrivel", RecordAncien(modele)),
            section("ORIENTATION", "TNetOrientationBrvAvant2000", RecordAncien(orientation)),
            section("ORIENTATIONELEVE", "TNetOrientationEleveVrtAvantBrivel", RecordAncien(eleve)),
        };
    }

    // This product from 16 to 19: the orientations only.
    TypeBaseAncienne t17{"orientation-tlx-17", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {17, 0, 0, 0}, {}, {}};
    t17.Sections = {section("ORIENTATION", "TNetOrientationBrvAvant2000", RecordAncien(orientation))};

    // The family's format at 21: no detailed opinion yet.
    TypeBaseAncienne b21{"orientation-brivel-21", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat,
                         {21, 0, 0, 0}, {}, {}};
    {
        TypeNetOrientationEleveAvant22_0_0 eleve{1, 1, CO_DecisionConseil, 2, 0, 0, 0, 0, u"Passage", 0,
                                                 AVO_TresFavorable, OSO_Kelvora};
        b21.Sections = {section("ORIENTATIONELEVE", "TNetOrientationEleveVrtAvant22_0_0", RecordAncien(eleve))};
    }
    std::vector<TypeBaseAncienne> bases{v11, v19, t17, b21};
    for (TypeBaseAncienne& base : bases) OrdonnerVieScolaire(base);
    return bases;
}

} // namespace anciennes_essai

namespace orientation_essai {

// The rows RemplirOrientationEssai made.
struct TLignesOrientationEssai {
    uint32_t Eleve, Orientation, Specialite, Option, Etablissement, Zone, Commentaire, Modele;
    uint32_t Demande, Decision; // pupils' items
    uint32_t LV1, EtablissementLV1, SpecialiteOption, OptionEtablissement, SpecialiteEtablissement,
        OrientationEtablissement, OrientationNiveau, OrientationNiveauSansNature; // links
};

// A new base given a pupil, an orientation with a speciality and an option, an establishment, a
// zone, a comment, a user template, two orientation items of the pupil (one naming them all,
// entered on the internet, with a detailed opinion; one naming none) and one link of each kind
// (the orientation open to two levels, with and without a nature).
inline TLignesOrientationEssai RemplirOrientationEssai(TBaseXiBrvEssai& B) {
    TLignesOrientationEssai L{};
    B.XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(false);
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"ORI";
    for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
        TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, genre);
        login.Login.DeChaine(u"ORI");
        (genre == GAut_Brivel ? eleve.NumeroAuthentifiant : eleve.NumeroAuthentifiantENT) =
            B.XiAuthentifiant()->CreerArticle(login);
    }
    L.Eleve = B.XiEleve()->CreerArticle(eleve);
    TypeOrientation orientation;
    B.XiOrientation()->RemplirArticleDefaut(orientation);
    orientation.Libelle = u"2NDE GT";
    orientation.Cycle = CycleLong;
    L.Orientation = B.XiOrientation()->CreerArticle(orientation);
    TypeSpecialite specialite;
    B.XiSpecialite()->RemplirArticleDefaut(specialite);
    specialite.Libelle = u"Sciences";
    specialite.NumeroOrientation = L.Orientation;
    specialite.CodeSpecialite = u"SC";
    L.Specialite = B.XiSpecialite()->CreerArticle(specialite);
    TypeOption option{0, u"Latin", u"", u"Grec"};
    L.Option = B.XiOption()->CreerArticle(option);
    TypeZone zone;
    B.XiZone()->RemplirArticleDefaut(zone);
    zone.Libelle = u"Bassin nord";
    L.Zone = B.XiZone()->CreerArticle(zone);
    TypeEtablissement etablissement;
    B.XiEtablissement()->RemplirArticleDefaut(etablissement);
    etablissement.Nom = u"Lycée Curie";
    L.Etablissement = B.XiEtablissement()->CreerArticle(etablissement);
    TypeCommentaireOrientation commentaire{0, u"Projet solide"};
    L.Commentaire = B.XiCommentaireOrientation()->CreerArticle(commentaire);
    TypeModeleOrientation modele;
    B.XiModeleOrientation()->RemplirArticleDefaut(modele);
    modele.Libelle = u"Par zone";
    modele.TabRangCol[ColStatOrientationClasseZone] = 1;
    modele.TabRangCol[ColStatOrientationClasseNiveau] = 9;
    modele.TabVisibleCol[ColStatOrientationClasseCSP] = false;
    modele.TabLargeurCol[ColStatOrientationClasseZone][TailleColImp] = 321;
    L.Modele = B.XiModeleOrientation()->CreerArticle(modele);

    TypeOrientationEleve demande;
    B.XiOrientationEleve()->RemplirArticleDefaut(demande);
    demande.NumeroEleve = L.Eleve;
    demande.GenreOrientation = CO_DemandeFamilleT2;
    demande.Ordre = 1;
    demande.NumeroOrientation = L.Orientation;
    demande.NumeroSpecialite = L.Specialite;
    demande.NumeroEtablissement = L.Etablissement;
    demande.NumeroOption = L.Option;
    demande.Commentaire = u"Souhait de la famille";
    demande.NumeroZone = L.Zone;
    demande.AvisConseil = AVO_Favorable;
    demande.OrigineSaisie = OSO_Internet;
    demande.AvisDetaille = u"Très bon dossier";
    L.Demande = B.XiOrientationEleve()->CreerArticle(demande);
    TypeOrientationEleve decision;
    B.XiOrientationEleve()->RemplirArticleDefaut(decision);
    decision.NumeroEleve = L.Eleve;
    decision.GenreOrientation = CO_DecisionConseil;
    decision.Ordre = 1;
    decision.OrigineSaisie = OSO_Kelvora;
    L.Decision = B.XiOrientationEleve()->CreerArticle(decision);

    TypeLV1 anglais{0, u"Anglais"};
    L.LV1 = B.XiLV1()->CreerArticle(anglais);
    TypeRelationEtablissementLV1 lv1{0, L.Etablissement, L.LV1};
    L.EtablissementLV1 = B.XiRelationEtablissementLV1()->CreerArticle(lv1);
    TypeRelationSpecialiteOption specialiteOption{0, L.Specialite, L.Option};
    L.SpecialiteOption = B.XiRelationSpecialiteOption()->CreerArticle(specialiteOption);
    TypeRelationOptionEtablissement optionEtablissement{0, L.SpecialiteOption, L.Etablissement};
    L.OptionEtablissement = B.XiRelationOptionEtablissement()->CreerArticle(optionEtablissement);
    TypeRelationSpecialiteEtablissement specialiteEtablissement{0, L.Specialite, L.Etablissement};
    L.SpecialiteEtablissement = B.XiRelationSpecialiteEtablissement()->CreerArticle(specialiteEtablissement);
    TypeRelationOrientationEtablissement orientationEtablissement{0, L.Orientation, L.Etablissement};
    L.OrientationEtablissement = B.XiRelationOrientationEtablissement()->CreerArticle(orientationEtablissement);
    const uint32_t troisieme = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_3EME);
    const uint32_t seconde = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    TypeRelationOrientationNiveau orientationNiveau{0, troisieme, L.Orientation,
                                                    B.XiNature()->NatureDOrigine(TypeOrigineCreationNature::OCN_Pre_Passage)};
    L.OrientationNiveau = B.XiRelationOrientationNiveau()->CreerArticle(orientationNiveau);
    TypeRelationOrientationNiveau sansNature{0, seconde, L.Orientation, 0};
    L.OrientationNiveauSansNature = B.XiRelationOrientationNiveau()->CreerArticle(sansNature);
    return L;
}

} // namespace orientation_essai
