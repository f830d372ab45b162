#pragma once
// Older bases holding the stored tables of the timetable in their older layouts: their product,
// version and DATA sections. A base of this product before 16 is also a whole file, built from
// a file the base wrote: its headers (signature, version and count of sections changed), the
// raw parameter record of those versions, its "PARAMBASE" and "NOTIFICATIONS" sections around
// the older sections (the parameter blocks of the other older versions have layouts of their
// own, which are not built here). Shared by the tests of the older layouts and the fuzz targets
// of base files and stored tables, whose seeds they are.

#include "data/persistence/SerialiseurParametre.h"
#include "storage/NetDatabaseFormatter.h"
#include "storage/tests/ParametresAnciensEssai.h"
#include "storedtables/tables/NetTableBrv_Cours.h"
#include "storedtables/tables/NetTableBrv_Service.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace anciennes_essai {

using net_essai::Octets;
using stockees_essai::ChaineCourte;

struct TypeSectionAncienne {
    std::string Nom;
    std::string Classe;
    TBytes Contenu;
};

// One older base: its product and format variant, its version, its parameter section (empty:
// the model's) and its sections.
struct TypeBaseAncienne {
    std::string Nom;
    TypeProduitVeltrane Produit;
    uint16_t Signature;
    std::array<uint32_t, 4> Version;
    TBytes Parametres;
    std::vector<TypeSectionAncienne> Sections;
};

inline TBytes FichierAncien(const TBytes& AModele, const TypeBaseAncienne& ABase) {
    const TSqueletteEssai modele(AModele);
    TBytes o(AModele.begin(), AModele.begin() + 320);
    o[0] = uint8_t(ABase.Signature);
    o[1] = uint8_t(ABase.Signature >> 8);
    std::memcpy(&o[4 + sizeof(TypeNetVersion::NomApplication)], ABase.Version.data(), 16);
    const int32_t sections = int32_t(ABase.Sections.size() + 2);
    std::memcpy(&o[276], &sections, 4);
    Octets fichier;
    fichier.Bloc(o);
    if (ABase.Parametres.empty())
        fichier.Bloc(modele.Element(u"PARAMETRES"));
    else
        fichier.Chaine("PARAM").I32(int32_t(ABase.Parametres.size())).Bloc(ABase.Parametres);
    fichier.Bloc(modele.Element(u"PARAMBASE"));
    for (const TypeSectionAncienne& s : ABase.Sections)
        fichier.Chaine("DATA").Chaine(s.Nom).Chaine(s.Classe).I32(int32_t(s.Contenu.size())).Bloc(s.Contenu);
    fichier.Bloc(modele.Element(u"NOTIFICATIONS"));
    return fichier;
}

// A week set of the whole year as its 8 stored bytes.
inline Octets& Annee(Octets& O) {
    return O.U8(0xFE).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x1F).U8(0);
}

inline TBytes ContraintesActuelles() {
    Octets o;
    o.U32(1).U8(1);
    for (uint32_t i = 0; i < 11; ++i) o.U32(i + 2);
    return o.U8(0x15);
}

// A guardian of this product before 16, with an address and a telephone.
inline TBytes ResponsableTlx15Essai(uint32_t AIdent, std::string_view ANom, uint32_t ACivilite,
                                    uint32_t AProfession) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 20, ANom);
    ChaineCourte(o, 25, "Anna");
    ChaineCourte(o, 32, "Dorpsstraat 3");
    for (int i = 0; i < 3; ++i) ChaineCourte(o, 32, "");
    ChaineCourte(o, 5, "1234");
    o.U32(0).U32(0);
    ChaineCourte(o, 50, "anna@school.nl");
    o.U8(1).U8(1).Zeros(28);
    ChaineCourte(o, 20, "0201234567");
    ChaineCourte(o, 20, "");
    ChaineCourte(o, 20, "");
    o.U32(ACivilite).U32(0).U32(AProfession).U8(0).I32(2).I32(1).U8(0).U8(0).U32(501);
    return o;
}

// A guardian of the marks product before 12, its logins in the older enciphered blocks.
inline TBytes ResponsableVarenta11Essai(uint32_t AIdent, uint32_t ACivilite, uint32_t ASituation) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 25, "Peeters");
    ChaineCourte(o, 25, "Jan");
    for (int i = 0; i < 4; ++i) ChaineCourte(o, 32, i == 0 ? "Markt 1" : "");
    ChaineCourte(o, 10, "8000");
    ChaineCourte(o, 32, "Brugge");
    o.U32(0);
    ChaineCourte(o, 60, "");
    o.U8(0).U32(ASituation).U32(ACivilite);
    for (uint32_t i = 0; i < 7; ++i) o.U32(0x01020304u * (i + 1));
    ChaineCourte(o, 20, "");
    o.U8(0);
    ChaineCourte(o, 20, "+32");
    ChaineCourte(o, 20, "470000000");
    ChaineCourte(o, 20, "");
    o.U8(1).U8(0).U8(1).U8(1);
    for (uint32_t i = 0; i < 17; ++i) o.U32(0x0A0B0C0Du * (i + 1));
    for (uint32_t i = 0; i < 17; ++i) o.U32(0x05060708u * (i + 1));
    o.Zeros(68);
    return o.U32(0).U32(7001).U8(0).U32(2).U32(1).U32(1);
}

// This product before 16: no canaries, short strings, the default site, no origins, the
// nameless discipline; the raw parameter record with the resources block given.
inline TypeBaseAncienne BaseTlx15(const TBytes& ARessources) {
    using stockees_essai::Section;
    TypeBaseAncienne b{"tlx-15",
                       PVQ_TLX,
                       TWinFormatterTlx16::SignatureFormat,
                       {15, 0, 2, 0},
                       essai_anciens::EnregistrementAvant16Essai(ARessources),
                       {}};
    auto site = [](uint32_t AIdent, std::string_view ANom, bool ADefaut) {
        Octets o;
        o.U32(AIdent);
        return TBytes(ChaineCourte(o, 30, ANom).I32(0x808080).U8(ADefaut));
    };
    auto salle = [](uint32_t AIdent, std::string_view ANom, uint32_t ASite, std::string_view AEmail) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 15, ANom).U32(1).U32(25).U32(ASite).U32(0);
        ChaineCourte(o, 40, "");
        return TBytes(ChaineCourte(o, 60, AEmail));
    };
    auto alternance = [](uint32_t AIdent, std::string_view ACode, uint32_t ANumerateur, uint8_t AFrequences) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 3, ACode).U32(ANumerateur).U8(AFrequences);
        return TBytes(Annee(o));
    };
    auto matiere = [](uint32_t AIdent, std::string_view ACode, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 6, ACode);
        return TBytes(ChaineCourte(o, 30, ALibelle).I32(0xC0C0C0).U32(3).U32(0).U32(28).U8(0));
    };
    Octets calendrier;
    calendrier.U32(1);
    ChaineCourte(calendrier, 25, "Trimestres").U8(0).U32(1);
    b.Sections = {
        {"ALTERNANCE", "TNetAlternanceTlxAvant1600",
         Section({alternance(1, "", 0, 0x01), alternance(2, "H", 37, 0x01), alternance(3, "A", 19, 0x02)},
                 false, -1, 3)},
        {"CALENDRIER", "TNetCalendrierBrvAvant2000", Section({calendrier}, false, -1, 1)},
        {"MATIERE", "TNetMatiereTlxAvant1600",
         Section({matiere(1, "", ""), matiere(2, "MA", "Maths")}, false, -1, 2)},
        {"SITE", "TNetSiteTlxAvant1600",
         Section({site(1, "Hoofdgebouw", true), site(2, "Annexe", false)}, false, -1, 2)},
        {"SALLE", "TNetSalleTlxAvant1600",
         Section({salle(1, "", 1, ""), salle(2, "B12", 2, "b12@school.nl")}, false, -1, 2)},
        {"CIVILITE", "TNetCiviliteTlxAvant1600",
         Section({TBytes(ChaineCourte(Octets().U32(1), 5, "Mme")), TBytes(ChaineCourte(Octets().U32(2), 5, "M,Mme"))},
                 false, -1, 2)},
        {"PROFESSION", "TNetProfessionTlxAvant1600",
         Section({TBytes(ChaineCourte(ChaineCourte(ChaineCourte(Octets().U32(1), 40, "Agricultrice"), 10, "AGR"), 2,
                                      "10"))},
                 false, -1, 1)},
        {"RESPONSABLE", "TNetResponsableTlxAvant1600", Section({ResponsableTlx15Essai(1, "Smit", 1, 1)}, false, -1, 1)},
    };
    return b;
}

// This product from 16 to 19: canaries, short strings with origins.
inline TypeBaseAncienne BaseTlx19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 1, 0, 0}, {}, {}};
    Octets site;
    site.U32(1).U8(1);
    ChaineCourte(site, 30, "Hoofdgebouw").I32(0xC0C0C0);
    Octets salle;
    salle.U32(4)
        .Chaine("Lokaal 4")
        .U32(1)
        .U32(30)
        .U32(1)
        .U32(77)
        .Chaine("Beamer")
        .Chaine("conciërge@school.nl");
    Octets alternance;
    alternance.U32(1).U8(2);
    ChaineCourte(alternance, 3, "H").U32(38).U8(0x01);
    Annee(alternance);
    Octets calendrier;
    calendrier.U32(1);
    ChaineCourte(calendrier, 25, "Semesters").U8(1).U32(1);
    auto groupe = [](uint32_t AIdent, uint8_t AOrigine, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent).U8(AOrigine);
        ChaineCourte(o, 30, ALibelle);
        return TBytes(ChaineCourte(o, 50, "").I32(65535));
    };
    auto matiere = [](uint32_t AIdent, std::string_view ACode, uint32_t AGroupe) {
        return TBytes(
            Octets().U32(AIdent).Chaine(ACode).Chaine(ACode).Chaine("").I32(0).U32(20).U32(AGroupe).U32(0));
    };
    b.Sections = {
        {"ALTERNANCE", "TNetAlternanceBrvAvant2000", Section({alternance}, true, -1, 1)},
        {"CALENDRIER", "TNetCalendrierBrvAvant2000", Section({calendrier}, true, -1, 1)},
        {"CONTRAINTESPROFESSEUR", "TNetContraintesProfesseur",
         Section({ContraintesActuelles()}, true, -1, 1)},
        {"METAMATIERE", "TNetMetaMatiereTlxAvant20_0_0",
         Section({groupe(1, 10, "LV2"), groupe(2, 0, "Muziek")}, true, -1, 2)},
        {"MATIERE", "TNetMatiereTlxAvant2000",
         Section({matiere(1, "DU", 1), matiere(2, "MU", 2)}, true, -1, 2)},
        {"SITE", "TNetSiteBrvAvant20_0_0", Section({site}, true, -1, 1)},
        {"SALLE", "TNetSalleTlxAvant2200", Section({salle}, true, -1, 4)},
    };
    return b;
}

// This product at 21: the rooms' older layout, with the manager's e-mail.
inline TypeBaseAncienne BaseTlx21() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"tlx-21", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {21, 0, 3, 0}, {}, {}};
    Octets site;
    site.U32(1).U8(1).Chaine("Hoofdgebouw").I32(0xC0C0C0);
    Octets salle;
    salle.U32(2).Chaine("Lokaal 2").U32(2).U32(60).U32(1).U32(5).Chaine("").Chaine("lokaal2@school.nl");
    b.Sections = {
        {"SITE", "TNetSite", Section({site}, true, -1, 1)},
        {"SALLE", "TNetSalleTlxAvant2200", Section({salle}, true, -1, 2)},
    };
    return b;
}

// The marks product: below 12 its groups without origin and subjects with their
// administration codes; at 19 the layouts of the family before 20 with the group's pillar.
inline TypeBaseAncienne BaseVarenta11() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"varenta-11",  PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {11, 0, 0, 5}, {},          {}};
    auto groupe = [](uint32_t AIdent, std::string_view ALibelle, std::string_view ALong, bool ASupprimable) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle);
        return TBytes(ChaineCourte(o, 50, ALong).U8(ASupprimable).I32(255));
    };
    auto matiere = [](uint32_t AIdent, std::string_view ACode, uint32_t AGroupe, std::string_view ASconet) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 16, ACode);
        ChaineCourte(o, 30, ACode);
        ChaineCourte(o, 65, "").U32(AGroupe);
        return TBytes(ChaineCourte(o, 6, ASconet));
    };
    b.Sections = {
        {"METAMATIERE", "TNetMetaMatiereVRTAvant12_0_0",
         Section({groupe(1, "LV1", "", true), groupe(2, "prevention sante environnement", "PSE", true),
                  groupe(3, "Atelier", "", false)},
                 true, -1, 3)},
        {"MATIERE", "TNetMatiereVRTAvant1200",
         Section({matiere(1, "ANG", 1, "030201"), matiere(2, "ATE", 3, "")}, true, -1, 2)},
        {"CIVILITE", "TNetCiviliteVRTAvant12_0_0",
         Section({TBytes(ChaineCourte(Octets().U32(1), 20, "M. et Mme"))}, true, -1, 1)},
        {"SITUATION", "TNetSituationVRTAvant12_0_0",
         Section({TBytes(ChaineCourte(ChaineCourte(ChaineCourte(Octets().U32(1), 40, "Maries"), 10, "MAR"), 1, "1"))},
                 true, -1, 1)},
        {"RESPONSABLE", "TNetResponsableVRTAvant12_0_0", Section({ResponsableVarenta11Essai(1, 1, 1)}, true, -1, 1)},
    };
    return b;
}

inline TypeBaseAncienne BaseVarenta19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"varenta-19",  PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {19, 0, 0, 0}, {},          {}};
    Octets groupe;
    groupe.U32(1).U8(3);
    ChaineCourte(groupe, 30, "LV1");
    ChaineCourte(groupe, 50, "PREMIERE LANGUE VIVANTE").I32(65535).U32(0);
    Octets site;
    site.U32(1).U8(1);
    ChaineCourte(site, 30, "Principal").I32(0xC0C0C0);
    Octets salle;
    salle.U32(1).Chaine("").U32(1).U32(0).U32(1).U32(0).Chaine("").Chaine("");
    Octets alternance;
    alternance.U32(1).U8(1);
    ChaineCourte(alternance, 3, "").U32(0).U8(0x01).Zeros(8);
    b.Sections = {
        {"ALTERNANCE", "TNetAlternanceBrvAvant2000", Section({alternance}, true, -1, 1)},
        {"CONTRAINTESPROFESSEUR", "TNetContraintesProfesseur",
         Section({ContraintesActuelles()}, true, -1, 1)},
        {"METAMATIERE", "TNetMetaMatiereVrtAvant2000", Section({groupe}, true, -1, 1)},
        {"SITE", "TNetSiteBrvAvant20_0_0", Section({site}, true, -1, 1)},
        {"SALLE", "TNetSalleTlxAvant2200", Section({salle}, true, -1, 1)},
    };
    return b;
}

// A stored record as the record serialiser lays it.
template <class TypeNetX>
TBytes RecordAncien(const TypeNetX& ARecord) {
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TSerialiseurParametreRecord(TypeInfo<TypeNetX>(), TOperationsValeur::De<TypeNetX>()).Ecrire(&ARecord, &f);
    return net_essai::Contenu(flux);
}

// The courses, their cancellations and labels, and the services of this product before 16, in
// their older layouts (no canaries, signed causes, short strings).
inline TypeBaseAncienne BaseCoursTlx15(const TBytes& ARessources) {
    using stockees_essai::Section;
    TypeBaseAncienne b{"tlx-15-cours",
                       PVQ_TLX,
                       TWinFormatterTlx16::SignatureFormat,
                       {15, 0, 2, 0},
                       essai_anciens::EnregistrementAvant16Essai(ARessources),
                       {}};
    TypeNetCoursTlxAvant1600 cours{};
    cours.Ident = 1;
    cours.Place = 3;
    cours.Duree = 2;
    cours.Parente = CoursSimple;
    cours.IdentifiantCours = 1;
    cours.IdentMatiere = 1;
    cours.IdentPonderation = 1;
    cours.IdentAlternance = 1;
    cours.IdentModalite = 1;
    Octets annulation;
    annulation.U32(1).U32(1).I32(-1).U64(TypeDomaine::BitsIntervalle(3, 4));
    Octets etiquette;
    etiquette.U32(1);
    ChaineCourte(etiquette, 2, "CA");
    ChaineCourte(etiquette, 40, "Cours annulé");
    TypeNetServiceGEPTlxAvant1600 gep{};
    gep.Ident = 1;
    gep.Matricule = u"M0001";
    gep.NumeroAgent = u"AG42";
    gep.IdentModalite = 1;
    gep.IdentMatiere = 1;
    gep.IdentGroupe = 1;
    gep.IdentEtablissement = 1;
    gep.DureeEnseignee = 30;
    TypeNetServicePrevisionnelTlxAvant1600 prevision{};
    prevision.Ident = 1;
    prevision.NombreDeGroupes = 2;
    prevision.IdentClassePrev = 1;
    prevision.IdentMatiere = 1;
    prevision.Effectif = 24;
    b.Sections = {
        {"COURS", "TNetCoursTlxAvant1600", Section({RecordAncien(cours)}, false, -1, 1)},
        {"ANNULATIONCOURS", "TNetAnnulationCoursTlxAvant1600", Section({annulation}, false, -1, 1)},
        {"ETIQUETTECOURS", "TNetEtiquetteCoursAvantBrivel", Section({etiquette}, false, -1, 1)},
        {"SERVICEPREVISIONNEL", "TNetServicePrevisionnelTlxAvant1600",
         Section({RecordAncien(prevision)}, false, -1, 1)},
        {"SERVICEGEP", "TNetServiceGEPTlxAvant1600", Section({RecordAncien(gep)}, false, -1, 1)},
    };
    return b;
}

// The same tables of this product from 16 to 19: canaries, the cause as a kind.
inline TypeBaseAncienne BaseCoursTlx19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"tlx-19-cours", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 1, 0, 0}, {}, {}};
    TypeNetCoursAvantBrivel cours{};
    cours.Ident = 1;
    cours.Place = 5;
    cours.Duree = 1;
    cours.IdentifiantCours = 1;
    cours.VerrouJaune = true;
    Octets annulation;
    annulation.U32(1).U32(1).U8(gcaManuelle).U32(0).U64(TypeDomaine::BitsIntervalle(6, 6));
    TypeNetServiceGEPTlxAvantBrivel gep{};
    gep.Ident = 1;
    gep.TypeGroupe = true;
    gep.Matricule = u"M0002";
    gep.IdentModalite = 1;
    gep.IdentMatiere = 1;
    gep.IdentGroupe = 1;
    gep.IdentEtablissement = 1;
    b.Sections = {
        {"COURS", "TNetCoursTlxAvantBrivel", Section({RecordAncien(cours)}, true, -1, 1)},
        {"ANNULATIONCOURS", "TNetAnnulationCoursTlxAvantBrivel", Section({annulation}, true, -1, 1)},
        {"SERVICEGEP", "TNetServiceGEPTlxAvantBrivel", Section({RecordAncien(gep)}, true, -1, 1)},
    };
    return b;
}

// The marks product below 12: its courses with a room's name and the old status, the council
// folded into the cancellation's cause, labels as short strings, a service and its sub-service
// stored before it.
inline TypeBaseAncienne BaseCoursVarenta11() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"varenta-11-cours", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {11, 0, 0, 5},      {},          {}};
    Octets cours;
    cours.U32(1).U32(501).U32(1).U32(1).U32(0).U32(9).U32(2).U8(SemaineAB);
    cours.U64(TypeDomaine::BitsIntervalle(1, 10));
    ChaineCourte(cours, 30, "S12");
    cours.U64(0).U8(CoursNormal).U64(0);
    Octets annulation;
    annulation.U32(1).U32(1).I32(-3).U64(TypeDomaine::BitsIntervalle(2, 2));
    Octets etiquette;
    etiquette.U32(1);
    ChaineCourte(etiquette, 2, "AB");
    ChaineCourte(etiquette, 40, "Absence");
    TypeNetServiceVRTAvantBrivel pere{};
    pere.Ident = 2;
    pere.EstService = true;
    pere.IdentServicePere = 2;
    pere.IdentMatiere = 1;
    pere.IdentProfesseur = 1;
    pere.IdentClasse = 1;
    pere.EstEnCoEnseignement = true;
    TypeNetServiceVRTAvantBrivel fils = pere;
    fils.Ident = 3;
    fils.EstService = false;
    fils.EstEnCoEnseignement = false;
    b.Sections = {
        {"COURS", "TNetCoursVRTAvant20_0_0", Section({cours}, true, -1, 1)},
        {"ANNULATIONCOURS", "TNetAnnulationCoursVRTAvantBrivel", Section({annulation}, true, -1, 1)},
        {"ETIQUETTECOURS", "TNetEtiquetteCoursAvantBrivel", Section({etiquette}, true, -1, 1)},
        {"SERVICE", "TNetServiceVRTAvantBrivel", Section({RecordAncien(fils), RecordAncien(pere)}, true, -1, 3)},
    };
    return b;
}

// Every older base of these tests, the resources block given to those before 16.
inline std::vector<TypeBaseAncienne> BasesAnciennes(const TBytes& ARessources) {
    return {BaseTlx15(ARessources),      BaseTlx19(),      BaseTlx21(),       BaseVarenta11(),
            BaseVarenta19(),             BaseCoursTlx15(ARessources), BaseCoursTlx19(), BaseCoursVarenta11()};
}

// The bytes of the resources block of a base, as the raw record of version 15 holds them.
inline TBytes RessourcesEssai(TNetBaseBrv& ANet) {
    TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
    ANet.NetParametresBase()->Dictionnaire().GetParametre(u"RESS")->Ecrire(&f);
    return net_essai::Contenu(*static_cast<TMemoryStream*>(f.GetStream()));
}

} // namespace anciennes_essai
