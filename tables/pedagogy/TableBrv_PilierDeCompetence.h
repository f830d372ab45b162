#pragma once
// The competence pillars: the domains of the common core that pupils are evaluated on, most
// of them written by the import of the national competence reference, which carries fixed
// codes ("LVE-A2", "MATH"...). Subject groups may be tied to a pillar.

#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationPilier : uint8_t { OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH, OCPIL_INFCOM,
                                           OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI, OCPIL_CSCT };
TLX_ENUM(TypeOrigineCreationPilier, OCPIL_Utilisateur, OCPIL_LVE_A2, OCPIL_LANGFRANC, OCPIL_MATH, OCPIL_INFCOM,
         OCPIL_HUMAN, OCPIL_CIVIQ, OCPIL_AUTOINI, OCPIL_CSCT)

struct TypePilierDeCompetence {
    uint32_t Ident;
    TypeOrigineCreationPilier OrigineCreation;
    String Code; // short code of the reference ("LVE-A2", "MATH"...)
    String Libelle;
    String LibelleCourt;
    int32_t Ordre;          // display order, unique
    bool SousItemAutorise;  // sub-items may be attached to the pillar's competences
    bool DepuisXML;         // written by the import of the competence reference
};
TLX_RECORD(TypePilierDeCompetence, Ident, OrigineCreation, Code, Libelle, LibelleCourt, Ordre, SousItemAutorise,
           DepuisXML)

class TXiPilierDeCompetence_Base : public TXiClientServeur<TypePilierDeCompetence> {
    TLX_CLASS(TXiPilierDeCompetence_Base, TXiClientServeur<TypePilierDeCompetence>)
public:
    TXiPilierDeCompetence_Base();

    TIndexComparaison<TypePilierDeCompetence>* IndexCode; // unique
    TIndexComparaison<TypePilierDeCompetence>* IndexCodeLibelle;
    TIndexComparaison<TypePilierDeCompetence>* IndexOrdre; // unique
};

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
    TLX_CLASS(TXiPilierDeCompetence, TXiPilierDeCompetence_Base)
public:
    // The pillar of that code: exactly, or with AApproche the pillar at which a walk of the
    // code index from the code in ASCII starts, when its code equals the searched one ignoring
    // case, accents and surrounding blanks; 0 when none.
    uint32_t ChercherParCode(const String& ACode, bool AApproche);
    // 0 when no pillar has that order.
    uint32_t ChercherParOrdre(int32_t AOrdre);
    // Every pillar, in display order.
    std::vector<uint32_t> NumerosParOrdre();

    // The pillars of the national reference, found approximately by their codes; 0 when the
    // base lacks one.
    uint32_t PilierLVEA2() { return ChercherParCode(u"LVE-A2", true); }
    uint32_t PilierLANGFRANC() { return ChercherParCode(u"LANGFRANC", true); }
    uint32_t PilierMATH() { return ChercherParCode(u"MATH", true); }
    uint32_t PilierINFCOM() { return ChercherParCode(u"INFCOM", true); }
    uint32_t PilierHUMAN() { return ChercherParCode(u"HUMAN", true); }
    uint32_t PilierCIVIQ() { return ChercherParCode(u"CIVIQ", true); }
    uint32_t PilierAUTOINI() { return ChercherParCode(u"AUTOINI", true); }
    uint32_t PilierCSCT() { return ChercherParCode(u"CSCT", true); }

    bool EstPilierLVEA2(uint32_t APilier) { return APilier == PilierLVEA2(); }
    // True when the pillar's code is none of the reference's (exact comparison); raises
    // EExceptionArticleInexistant for a missing pillar.
    bool EstPilierPersonnalise(uint32_t APilier) const;
    // The reference pillar a code stands for (exact comparison); OCPIL_Utilisateur for any
    // other code.
    static TypeOrigineCreationPilier OrigineDeCode(StringView ACode);
    // The pillars of the common core that exist: French, modern language, mathematics,
    // information technology, humanities, civics, autonomy (never CSCT).
    std::vector<uint32_t> PiliersDuSocle();
    // The information-technology pillar when it exists.
    std::vector<uint32_t> PiliersINFCOM();
};
