#include "exchange/echangenational/base/ProfesseurGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"

namespace echange_national {

namespace {
const TypeProfesseurGEP* Lire(TBaseXiBrv* ABase, uint32_t AProfesseurGEP) {
    TXiProfesseurGEP* table = ABase->XiProfesseurGEP();
    return AProfesseurGEP != 0 && table->Existe(AProfesseurGEP) ? &table->GetArticleExistant(AProfesseurGEP)->Contenu()
                                                                 : nullptr;
}
} // namespace

uint32_t TProfesseurGEP::DeNumeroEtEtablissement(TBaseXiBrv* ABase, const String& AIndividu,
                                                 uint32_t AEtablissementBase) {
    const uint32_t n = ABase->XiProfesseurGEP()->ChercherParEtablissementEtNumeroIndividu(AEtablissementBase, AIndividu);
    const TypeProfesseurGEP* p = Lire(ABase, n);
    return p && p->NumeroIndividu == AIndividu && p->NumeroEtablissementBase == AEtablissementBase ? n : 0;
}

String TProfesseurGEP::StrCivDeSexeSTS(uint32_t ASexe) {
    return ASexe == 1 ? u"M." : ASexe == 2 ? u"Mme" : ASexe == 3 ? u"Mlle" : String();
}

String TProfesseurGEP::StrNomPrenom(TBaseXiBrv* ABase, uint32_t AProfesseurGEP, const std::vector<int32_t>& AParties,
                                    int32_t ADernier) {
    const TypeProfesseurGEP* p = Lire(ABase, AProfesseurGEP);
    if (!p) return String();
    String nom;
    for (int32_t i = 0; i <= ADernier && i < int32_t(AParties.size()); ++i) {
        String piece;
        switch (AParties[size_t(i)]) {
        case 0: piece = StrCivDeSexeSTS(p->Sexe); break;
        case 1: piece = p->Nom; break;
        case 2: piece = p->Prenom; break;
        case 3: piece = p->Nom.empty() ? String() : p->Nom.substr(0, 1) + u"."; break;
        case 4: piece = p->Prenom.empty() ? String() : p->Prenom.substr(0, 1) + u"."; break;
        default: break;
        }
        if (piece.empty()) continue;
        if (!nom.empty()) nom += u' ';
        nom += piece;
    }
    return nom;
}

uint32_t ChercherProfesseurGEPParNomPrenom(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ANom,
                                           const String& APrenom) {
    const uint32_t n = ABase->XiProfesseurGEP()->ChercherParEtablissementNomEtPrenom(AEtablissementBase, ANom, APrenom);
    const TypeProfesseurGEP* p = Lire(ABase, n);
    return p && p->NumeroEtablissementBase == AEtablissementBase && p->Nom == ANom && p->Prenom == APrenom ? n : 0;
}

uint32_t ChercherProfesseurGEPParNumeroIndividu(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                                const String& AIndividu) {
    return TProfesseurGEP::DeNumeroEtEtablissement(ABase, AIndividu, AEtablissementBase);
}

uint32_t NombreHomonymesProfesseurGEP(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ANom,
                                      const String& APrenom) {
    uint32_t n = 0;
    for (const uint32_t p : ABase->XiProfesseurGEP()->NumerosParEtablissement(AEtablissementBase)) {
        const TypeProfesseurGEP* g = Lire(ABase, p);
        if (g && g->Nom == ANom && g->Prenom == APrenom) ++n;
    }
    return n;
}

String NumeroIndividuProfesseurGEP(TBaseXiBrv* ABase, uint32_t AProfesseurGEP) {
    const TypeProfesseurGEP* p = Lire(ABase, AProfesseurGEP);
    return p ? p->NumeroIndividu : String();
}

String TypeRessourceProfesseurGEP(TBaseXiBrv* ABase, uint32_t AProfesseurGEP) {
    const TypeProfesseurGEP* p = Lire(ABase, AProfesseurGEP);
    return !p ? String() : p->TypeRessourceProf == RP_Local ? u"local" : u"epp";
}

String FonctionProfesseurGEP(TBaseXiBrv* ABase, uint32_t AProfesseurGEP) {
    const TypeProfesseurGEP* p = Lire(ABase, AProfesseurGEP);
    return p ? p->Fonction : String();
}

} // namespace echange_national
