#include "tables/internships/TableBrv_CommentaireOrientation.h"

TLX_CLASS_IMPL(TXiCommentaireOrientation)

TXiCommentaireOrientation::TXiCommentaireOrientation() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
