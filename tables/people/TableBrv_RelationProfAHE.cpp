#include "tables/people/TableBrv_RelationProfAHE.h"

#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiRelationProfAHE_Base)
TLX_CLASS_IMPL(TXiRelationProfAHE)

TXiRelationProfAHE_Base::TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs)
    : FAHE(AAHE), FProfesseurs(AProfesseurs) {
    IndexProfesseurAHE = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroAHE"});
    IndexAHE = DeclarerIndex(false, {u"NumeroAHE"});
}

void TXiRelationProfAHE_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAHE) DeclarerReferencement(u"NumeroAHE", FAHE, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}

void TXiRelationProfAHE_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProfesseur", reserve);
}

uint32_t TXiRelationProfAHE::RelationPourProfEtAHE(uint32_t AProfesseur, uint32_t AAHE) {
    TypeRelationProfAHE cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroAHE = AAHE;
    return IndexProfesseurAHE->Chercher(cle);
}

TypeDuree TXiRelationProfAHE::DureeAHEDeGenre(uint32_t AProfesseur, TypeGenreAHE AGenre) {
    TypeDuree total;
    for (uint32_t numero : NumerosAHEDeProfesseur(AProfesseur)) {
        const TypeRelationProfAHE& lien = GetArticleExistant(numero)->Contenu();
        TypeAHE activite;
        if (FAHE && FAHE->TryLireArticle(lien.NumeroAHE, activite) && activite.Genre == AGenre)
            total.Inc(lien.DureeAHE);
    }
    return total;
}
