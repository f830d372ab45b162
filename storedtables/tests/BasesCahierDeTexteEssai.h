#pragma once
// The lesson book, homework and progressions for the tests and the fuzz seeds: a base filled with
// an entry, its lesson content, homework and visas, a pupil's homework done, a progression with
// two folders, a folder element and its teacher, a user's category, nature of support and medium;
// and the older bases holding these tables in their older layouts (their rows name courses and
// staff that these bases do not hold: what matters is the layouts).

#include "storedtables/tables/NetTableBrv_CahierDeTexte.h"
#include "storedtables/tables/NetTableBrv_RelationsCahierDeTexte.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <vector>

namespace cdt_essai {

// Weeks 2 to 10 and 40.
inline TypeDomaine DomaineEssai() {
    return TypeDomaine::DepuisBits(TypeDomaine::BitsIntervalle(2, 10) | (uint64_t(1) << 40));
}

inline uint32_t Niveau(TBaseXiBrvEssai& B, const String& ALibelle) {
    TypeNiveau n;
    B.XiNiveau()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    return B.XiNiveau()->CreerArticle(n);
}

inline uint32_t Matiere(TBaseXiBrvEssai& B, const String& ACode) {
    TypeMatiere m;
    B.XiMatiere()->RemplirArticleDefaut(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return B.XiMatiere()->CreerArticle(m);
}

inline uint32_t Categorie(TBaseXiBrvEssai& B, const String& ALibelle) {
    TypeCategorieCahierDeTexte c;
    B.XiCategorieCahierDeTexte()->RemplirArticleDefaut(c);
    c.Libelle = ALibelle;
    return B.XiCategorieCahierDeTexte()->CreerArticle(c);
}

inline uint32_t Element(TBaseXiBrvEssai& B, uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement,
                        int32_t AOrdre, uint32_t AElementDossier = 0) {
    TypeRelationCahierDeTexteElement r{0, ACahier, AGenre, AElement, AOrdre, AElementDossier};
    return B.XiRelationCahierDeTexteElement()->CreerArticle(r);
}

// The rows of every table of the lesson book and progressions but the attached documents (whose
// documents have no stored form yet).
inline void RemplirCahierDeTexteEssai(TBaseXiBrvEssai& B) {
    const uint32_t expose = Categorie(B, u"Exposé");
    TypeCahierDeTexte cahier{0, conseils_essai::Cours(B, true, false), DomaineEssai(), true, u"Revoir la fin"};
    const uint32_t entree = B.XiCahierDeTexte()->CreerArticle(cahier);
    TypeContenuDeCours contenu{0, expose, u"Les fractions", u"Addition de fractions"};
    const uint32_t numeroContenu = B.XiContenuDeCours()->CreerArticle(contenu);
    TypeTravailAFaire travail{0, TDateTime(46030.0), u"Exercices 3 et 4", G2_AFaire, u"Fractions"};
    const uint32_t numeroTravail = B.XiTravailAFaire()->CreerArticle(travail);

    TypeProgression progression{0, u"Progression 6e", Niveau(B, u"Sixième essai"), Matiere(B, u"MATHC"), u"BO 2016"};
    const uint32_t numeroProgression = B.XiProgression()->CreerArticle(progression);
    TypeDossierProgression pere{0, numeroProgression, u"Nombres", 1};
    const uint32_t numeroPere = B.XiDossierProgression()->CreerArticle(pere);
    TypeDossierProgression fils{0, numeroProgression, u"Fractions", 0};
    const uint32_t numeroFils = B.XiDossierProgression()->CreerArticle(fils);
    TypeRelationDossierProgression arbre{0, numeroPere, numeroFils, 1};
    B.XiRelationDossierProgression()->CreerArticle(arbre);
    TypeRelationDossierProgressionElement elementDossier{0, numeroFils, tGECDT_ContenuDeCours, numeroContenu, 2, true};
    const uint32_t numeroElementDossier = B.XiRelationDossierProgressionElement()->CreerArticle(elementDossier);
    TypeRelationProgressionProfesseur partage{0, numeroProgression, rencontres_essai::Professeur(B, u"Poincare")};
    B.XiRelationProgressionProfesseur()->CreerArticle(partage);

    Element(B, entree, tGECDT_ContenuDeCours, numeroContenu, 0, numeroElementDossier);
    Element(B, entree, tGECDT_TravailAFaire, numeroTravail, 0);
    TypeVisaCahierDeTexte visa{0, entree, tGI_Personnel, conseils_essai::Personnel(B, u"Dupuis"), TDateTime(46031.0),
                               u"Vu"};
    B.XiVisaCahierDeTexte()->CreerArticle(visa);
    TypeRelationTravailAFaireEleve fait{0, conseils_essai::Eleve(B, u"Claeys"), numeroTravail, TDateTime(46029.5)};
    B.XiRelationTravailAFaireEleve()->CreerArticle(fait);

    TypeNatureSupport nature;
    B.XiNatureSupport()->RemplirArticleDefaut(nature);
    nature.Libelle = u"TZR";
    B.XiNatureSupport()->CreerArticle(nature);
    TypeMedia media;
    B.XiMedia()->RemplirArticleDefaut(media);
    media.Code = u"ENT";
    media.Libelle = u"Messagerie";
    media.Envoi = true;
    B.XiMedia()->CreerArticle(media);
}

} // namespace cdt_essai

namespace anciennes_essai {

// The marks product at 19: categories, an entry holding its content and visa, a homework naming
// its entry, a document of the entry's content and a medium, in their older layouts.
inline TypeBaseAncienne BaseCahierDeTexteVarenta19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"cahierdetexte-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {19, 0, 0, 0},              {},          {}};
    Octets categorie;
    categorie.U32(1);
    ChaineCourte(categorie, 150, "Travaux pratiques");
    Octets cahier;
    cahier.U32(2).Chaine("Titre").Chaine("Contenu").U32(1).U32(1).F64(46031.0).U32(1);
    Annee(cahier).U8(1);
    Octets travail;
    travail.U32(3).F64(46030.0).Chaine("Exercices").U32(2).U32(2);
    Octets document;
    document.U32(4).U32(1).U32(0).U32(2);
    Octets media;
    media.U32(5);
    ChaineCourte(media, 5, "Tel");
    ChaineCourte(media, 25, "TELEPHONE").U8(1);
    b.Sections = {
        {"CATEGORIECAHIERDETEXTE", "TNetCategorieCahierDeTexteVRTAvantBrivel", Section({categorie}, true, -1, 1)},
        {"CAHIERDETEXTE", "TNetCahierDeTexteVRTAvantBrivel", Section({cahier}, true, -1, 2)},
        {"TRAVAILAFAIRE", "TNetTravailAFaireVRTAvantBrivel", Section({travail}, true, -1, 3)},
        {"RELATIONDOCUMENTJOINTTAF", "TNetRelationDocumentJointTAFAvantBrivel", Section({document}, true, -1, 4)},
        {"MEDIA", "TNetMediaVRTAvantBrivel", Section({media}, true, -1, 5)},
    };
    return b;
}

// The marks product at 11: an entry with its title in a short string and a homework of one-byte
// kind naming it.
inline TypeBaseAncienne BaseCahierDeTexteVarenta11() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"cahierdetexte-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {11, 0, 0, 0},              {},          {}};
    Octets cahier;
    cahier.U32(2);
    ChaineCourte(cahier, 255, "Chapitre 1").U32(0).U32(0).U32(1);
    Annee(cahier).U8(0);
    Octets travail;
    travail.U32(3).F64(46030.0);
    ChaineCourte(travail, 255, "Lire le chapitre").U8(1).U32(2);
    b.Sections = {
        {"CAHIERDETEXTE", "TNetCahierDeTexteVRTAvant12_0_0", Section({cahier}, true, -1, 2)},
        {"TRAVAILAFAIRE", "TNetTravailAFaireVRTAvant12_0_0", Section({travail}, true, -1, 3)},
    };
    return b;
}

// This product at 15: natures of support without origin.
inline TypeBaseAncienne BaseNaturesSupportTlx15() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"naturessupport-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    Octets ch, autre;
    ch.U32(1);
    ChaineCourte(ch, 25, "ch");
    autre.U32(2);
    ChaineCourte(autre, 25, "Remplacant");
    b.Sections = {
        {"NATURESUPPORT", "TNetNatureSupportTlxAvant1600", Section({ch, autre}, false, -1, 2)},
    };
    return b;
}

inline std::vector<TypeBaseAncienne> BasesCahierDeTexteAnciennes() {
    return {BaseCahierDeTexteVarenta19(), BaseCahierDeTexteVarenta11(), BaseNaturesSupportTlx15()};
}

} // namespace anciennes_essai
