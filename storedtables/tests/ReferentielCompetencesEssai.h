#pragma once
// A competence reference file for the tests and the fuzz seeds, written through the project's
// XML document: stages, pillars with their placements at stages, elements, competences and
// sub-items (with or without a code of their own).

#include "foundation/xml/DocumentXML.h"

#include <optional>
#include <string>
#include <vector>

namespace referentiel_essai {

struct TSousItemEssai {
    String Libelle;
    std::optional<String> Code;
    String Ordre;
};
struct TCompetenceEssai {
    String Id;
    int32_t Ordre;
    String Libelle;
    std::vector<TSousItemEssai> SousItems;
};
struct TElementEssai {
    int32_t Ordre;
    String Code;
    String Libelle;
    std::vector<TCompetenceEssai> Competences;
};
struct TPlacementEssai {
    String Palier;
    bool LectureSeule;
    std::vector<TElementEssai> Elements;
};
struct TPilierEssai {
    String Code;
    int32_t Ordre;
    std::vector<TPlacementEssai> Placements;
};
struct TReferentielEssai {
    std::vector<std::pair<String, int32_t>> Paliers;
    std::vector<TPilierEssai> Piliers;
};

// Stages P2 and P3; "MATH" and "INFCOM" at P3, read only, each with an element, a competence and
// two sub-items, one without a code.
inline TReferentielEssai ReferentielEssai() {
    TReferentielEssai r;
    r.Paliers = {{u"P2", 2}, {u"P3", 3}};
    r.Piliers = {
        {u"MATH",
         3,
         {{u"P3",
           true,
           {{1,
             u"C3.1",
             u"Nombres et calculs",
             {{u"MATH-1", 1, u"Calculer", {{u"Poser", u"M.1", u"1"}, {u"Estimer", std::nullopt, u"2"}}}}}}}}},
        {u"INFCOM",
         4,
         {{u"P3",
           true,
           {{1,
             u"C4.1",
             u"S'approprier",
             {{u"INF-1", 1, u"Utiliser", {{u"Saisir", u"I.1", u"1"}, {u"Enregistrer", std::nullopt, u"2"}}}}}}}}},
    };
    return r;
}

inline std::string EcrireReferentielEssai(const TReferentielEssai& AReferentiel) {
    TDocumentXML doc = TDocumentXML::Creer();
    doc.SetDeclaration(u"1.0", u"UTF-8");
    TNoeudXML racine = doc.CreateElement(u"Referentiel");
    doc.SetDocumentElement(racine);
    TNoeudXML paliers = racine.AppendChild(doc.CreateElement(u"Paliers"));
    for (const auto& [code, ordre] : AReferentiel.Paliers) {
        TNoeudXML p = paliers.AppendChild(doc.CreateElement(u"Palier"));
        p.SetAttribute(u"IDPalier", code);
        p.SetAttribute(u"Libelle", u"Palier " + code);
        p.SetAttribute(u"Ordre", IntToStr(ordre));
        p.SetAttribute(u"EquivalenceCadreEuropeen", u"A2");
        p.SetAttribute(u"IdLPC", u"LPC-" + code);
    }
    TNoeudXML piliers = racine.AppendChild(doc.CreateElement(u"Piliers"));
    for (const TPilierEssai& pilier : AReferentiel.Piliers) {
        TNoeudXML p = piliers.AppendChild(doc.CreateElement(u"PilierDeCompetence"));
        p.SetAttribute(u"Code", pilier.Code);
        p.SetAttribute(u"Libelle", u"Pilier " + pilier.Code);
        p.SetAttribute(u"LibelleCourt", pilier.Code.substr(0, 3));
        p.SetAttribute(u"Ordre", IntToStr(pilier.Ordre));
        for (const TPlacementEssai& placement : pilier.Placements) {
            TNoeudXML pl = p.AppendChild(doc.CreateElement(u"Placement"));
            pl.SetAttribute(u"IDPalier", placement.Palier);
            pl.SetAttribute(u"LectureSeule", placement.LectureSeule ? u"true" : u"false");
            pl.SetAttribute(u"ReferenceBO", u"BO " + pilier.Code);
            pl.SetAttribute(u"CodeNOTANET", u"N-" + pilier.Code);
            for (const TElementEssai& element : placement.Elements) {
                TNoeudXML e = pl.AppendChild(doc.CreateElement(u"Element"));
                e.SetAttribute(u"Ordre", IntToStr(element.Ordre));
                e.SetAttribute(u"CodeReference", element.Code);
                e.SetAttribute(u"Libelle", element.Libelle);
                for (const TCompetenceEssai& competence : element.Competences) {
                    TNoeudXML c = e.AppendChild(doc.CreateElement(u"Competence"));
                    c.SetAttribute(u"ID", competence.Id);
                    c.SetAttribute(u"Ordre", IntToStr(competence.Ordre));
                    c.SetAttribute(u"CodeReference", IntToStr(competence.Ordre));
                    c.SetAttribute(u"LibelleEtendu", competence.Libelle);
                    c.SetAttribute(u"IdLPC", u"LPC-" + competence.Id);
                    if (competence.SousItems.empty()) continue;
                    TNoeudXML liste = c.AppendChild(doc.CreateElement(u"SousItems"));
                    for (const TSousItemEssai& sousItem : competence.SousItems) {
                        TNoeudXML s = liste.AppendChild(doc.CreateElement(u"SousItem"));
                        s.SetAttribute(u"Libelle", sousItem.Libelle);
                        if (sousItem.Code) s.SetAttribute(u"Code", *sousItem.Code);
                        s.SetAttribute(u"Ordre", sousItem.Ordre);
                        s.SetAttribute(u"Optionnel", u"true");
                        s.SetAttribute(u"ID", u"SI-" + sousItem.Libelle);
                    }
                }
            }
        }
    }
    return doc.XmlOctets();
}

} // namespace referentiel_essai
