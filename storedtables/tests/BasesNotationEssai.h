#pragma once
// Older bases holding the tables of marks (report layouts, templates, marking periods, mentions,
// coefficient sets, assignments and comments) in their older layouts, one base per product and
// version that chooses them, their sections in the catalogue's order. Their rows name classes,
// services and pupils these bases do not hold: what matters is the layouts. Shared by their
// test and the fuzz targets of base files and stored tables, whose seeds they are.

#include "storedtables/tables/NetTableBrv_Appreciations.h"
#include "storedtables/tables/NetTableBrv_Bulletin.h"
#include "storedtables/tables/NetTableBrv_Notes.h"
#include "storedtables/tables/NetTableBrv_PeriodeNotation.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"

#include <vector>

namespace anciennes_essai {

inline std::vector<TypeBaseAncienne> BasesNotationAnciennes() {
    using stockees_essai::Section;
    auto section = [](const char* ANom, const char* AClasse, const TBytes& ARecord) {
        return TypeSectionAncienne{ANom, AClasse, Section({ARecord}, true, -1, 1)};
    };
    const TDateTime date(45200.375);

    // The marks product before 12.
    TypeBaseAncienne v11{"notation-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinVRTAvant12_0_0 bulletin{};
        bulletin.Ident = 1;
        bulletin.Nom = TypeChaineCourte20(u"Standard");
        bulletin.Appreciations[0] = {TypeChaineCourte127(u"Appréciation"), true};
        bulletin.EsthetiqueBulletin[2] = {true, 1, 2, 3, 0xFFEEDD};
        TypeNetMaquetteReleveAvant12_0_0 maquette{};
        maquette.Ident = 1;
        maquette.Libelle = TypeChaineCourte16(u"Standard");
        maquette.EsthetiqueReleve[0] = {true, 4, 5, 6, 0x00FF00};
        Octets periode;
        periode.U32(1);
        ChaineCourte(periode, 20, "Trimestre 1");
        periode.U8(1).U8(0).U8(0).U8(0).F64(45170).F64(45260);
        Octets mention;
        mention.U32(1);
        ChaineCourte(mention, 150, "Félicitations");
        Octets jeu;
        jeu.U32(1).U32(1).U32(1);
        ChaineCourte(jeu, 12, "Scientifique");
        TypeNetDevoirVRTAvantBrivel devoir{};
        devoir.Ident = 1;
        devoir.IdentService = 1;
        devoir.DateDevoir = date;
        devoir.NatureDevoir = TypeChaineCourte10(u"DS");
        devoir.DateCreation = date;
        TypeNetAppreciationVRTAvantBrivel appreciation{};
        appreciation.Ident = 1;
        appreciation.IdentClasse = 1;
        appreciation.Intitule = u"Bon travail";
        appreciation.Evolution = 1;
        TypeNetAppreciationAnnuelleVRTAvantBrivel annuelle{};
        annuelle.Ident = 1;
        annuelle.IdentEleve = 1;
        annuelle.IdentNiveau = 1;
        annuelle.Libelle = u"Passage";
        v11.Sections = {
            section("BULLETIN", "TNetBulletinVRTAvant12_0_0", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveAvant12_0_0", RecordAncien(maquette)),
            section("MENTION", "TNetMentionVRTAvantBrivel", mention),
            section("PERIODENOTATION", "TNetPeriodeNotationVRTAvantBrivel", periode),
            section("JEUCOEFFICIENT", "TNetJeuCoefficientVRTAvantBrivel", jeu),
            section("COEFFICIENTGENERAL", "TNetCoefficientGeneral",
                    RecordAncien(TypeNetCoefficientGeneral{1, 1, 0, 1, 1, 1, 512})),
            section("APPRECIATION", "TNetAppreciationVRTAvantBrivel", RecordAncien(appreciation)),
            section("APPRECIATIONANNUELLE", "TNetAppreciationAnnuelleVRTAvantBrivel", RecordAncien(annuelle)),
            section("DEVOIR", "TNetDevoirVRTAvantBrivel", RecordAncien(devoir)),
            section("NOTEDELEVE", "TNetNoteDEleve", RecordAncien(TypeNetNoteDEleve{1, 3840, 1, 1})),
        };
    }

    // The marks product between 12 and 20.
    TypeBaseAncienne v19{"notation-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinVrtAvantBrivel bulletin{};
        bulletin.Ident = 1;
        bulletin.Nom = TypeChaineCourte20(u"Semestre");
        bulletin.PreciserAbsencesInjustifiees_EnTete = true;
        TypeNetMaquetteReleveVRTAvantBrivel maquette{};
        maquette.Ident = 1;
        maquette.Libelle = TypeChaineCourte16(u" standard ");
        maquette.NomSignataire = TypeChaineCourte40(u"Le principal");
        v19.Sections = {
            section("BULLETIN", "TNetBulletinVRTAvantBrivel", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveVRTAvantBrivel", RecordAncien(maquette)),
        };
    }

    // The timetabling product before 20: periods with their label alone.
    TypeBaseAncienne t19{"notation-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 0, 0, 0}, {}, {}};
    {
        Octets periode;
        periode.U32(1);
        ChaineCourte(periode, 20, "CC contrôle continu");
        t19.Sections = {section("PERIODENOTATION", "TNetPeriodeNotationTlxAvantBrivel", periode)};
    }

    // The family's format at 20 and 21.
    TypeBaseAncienne b20{"notation-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {20, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinAvant21_0_0 bulletin{};
        bulletin.Ident = 1;
        bulletin.Nom = u"STANDARD";
        TypeNetMaquetteReleveVrtAvant21_0_0 maquette{};
        maquette.Ident = 1;
        maquette.Libelle = u"Standard";
        TypeNetDevoirVRTAvant21_0_0 devoir{};
        devoir.Ident = 1;
        devoir.IdentService = 1;
        devoir.Commentaire = TypeChaineCourte20(u"Ch. 2");
        b20.Sections = {
            section("BULLETIN", "TNetBulletinAvant21_0_0", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveVrtAvant21_0_0_", RecordAncien(maquette)),
            section("DEVOIR", "TNetDevoirVRTAvant21_0_0", RecordAncien(devoir)),
        };
    }
    TypeBaseAncienne b21{"notation-brivel-21", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {21, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinAvant22_0_0 bulletin{};
        bulletin.Ident = 1;
        bulletin.OrigineCreation = OCB_Pre_Standard;
        bulletin.Nom = u"Standard";
        bulletin.IdentEntete = 1;
        TypeNetMaquetteReleveVrtAvant22_0_0 maquette{};
        maquette.Ident = 1;
        maquette.Libelle = u"Standard";
        maquette.IdentEntete = 1;
        b21.Sections = {
            section("BULLETIN", "TNetBulletinAvant22_0_0", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveVrtAvant22_0_0_", RecordAncien(maquette)),
        };
    }
    std::vector<TypeBaseAncienne> bases{v11, v19, t19, b20, b21};
    for (TypeBaseAncienne& base : bases) OrdonnerVieScolaire(base);
    return bases;
}

} // namespace anciennes_essai
