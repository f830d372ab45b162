#include "foundation/files/MasqueFichier.h"

bool CorrespondMasqueFichier(StringView ANom, StringView AMasque) {
    // Greedy, going back to the last "*" met when the rest does not match: linear in practice,
    // never exponential.
    size_t n = 0, m = 0;
    size_t etoile = StringView::npos, reprise = 0;
    while (n < ANom.size()) {
        if (m < AMasque.size() && AMasque[m] == u'*') {
            etoile = m++;
            reprise = n;
        } else if (m < AMasque.size() && (AMasque[m] == u'?' || AMasque[m] == ANom[n])) {
            ++m;
            ++n;
        } else if (etoile != StringView::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < AMasque.size() && AMasque[m] == u'*') ++m;
    return m == AMasque.size();
}
