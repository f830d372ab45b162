#include "tables/marks/TableBrv_MasqueNote.h"

#include "tables/marks/TableBrv_NoteDEleve.h"

TLX_CLASS_IMPL(TXiMasqueNote_Base)
TLX_CLASS_IMPL(TXiMasqueNote)

TXiMasqueNote_Base::TXiMasqueNote_Base(TXiNoteDEleve* ANotes) : FNotes(ANotes) {
    IndexNote = DeclarerIndex(true, {u"NumeroNoteDEleve"});
}

void TXiMasqueNote_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FNotes) DeclarerReferencement(u"NumeroNoteDEleve", FNotes, false);
}

uint16_t TXiMasqueNote::MasqueDeArticle(uint32_t ANumero) const {
    TArticle<TypeMasqueNote>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().Masque : MasqueNoteAbsent;
}
