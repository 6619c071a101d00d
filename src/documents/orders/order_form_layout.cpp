// plat_new's arrangement: the boxes in the order of the blank 0401060.

#include <QFontMetrics>
#include <algorithm>
#include <initializer_list>

#include "documents/orders/order_form.h"
#include "framework/controls/buttons.h"
#include "framework/layout/same_width.h"
#include "framework/layout/tags.h"

namespace plat::documents::orders {

using framework::Column;
using framework::Gap;
using framework::Row;
using framework::Stretch;

namespace {

/// The boxes of one column keep one width, also when the form is widened.
void sameWidth(std::initializer_list<QWidget*> widgets) {
    framework::sameWidth(widgets, framework::SameWidth::Exactly);
}

}  // namespace

QLabel& plat_new::label(const char* text) {
    return *new QLabel(QString::fromUtf8(text), this);  // owned by the form
}

void plat_new::lay_out() {
    // The left column: the names and banks, behind one width of label.
    QLabel& payerInn = label("ИНН");
    QLabel& payerBank = label("Банк");
    QLabel& payerCentre = label("Ркц");
    QLabel& recipientBank = label("Банк");
    QLabel& recipientCentre = label("Ркц");
    QLabel& recipientInn = label("ИНН");
    // The lookups stand in the label column, as wide as the labels, and do
    // not stretch with the form: their text boxes do.
    for (framework::get_bsprav* lookup : {&payer_, &recipient_}) {
        lookup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // A tab stop of its own (its button takes the focus), so that Tab
        // reaches it in reading order.
        lookup->setFocusPolicy(Qt::StrongFocus);
        framework::setComment(*lookup, "");
    }
    sameWidth({&payerInn, &payerBank, &payerCentre, &recipientBank, &recipientCentre, &recipientInn,
               &payer_, &recipient_});
    // The names and banks take the width the rows leave them, also when the
    // form is widened; what stands right of them keeps to the right edge.
    for (QWidget* wide :
         std::initializer_list<QWidget*>{&plat_, &plat_b_, &plat_rkc_, &pol_b_, &pol_rkc_, &pol_}) {
        wide->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        framework::setComment(*wide, "h:");
    }

    // The right column: amount, accounts and BIKs, one width of box.
    QLabel& amount = label("Сумма");
    QLabel& payerAccount = label("Счет");
    QLabel& payerBik = label("БИК");
    QLabel& payerCorr = label("К\\С");
    QLabel& recipientBik = label("БИК");
    QLabel& recipientCorr = label("К\\С");
    QLabel& recipientAccount = label("Счет");
    sameWidth({&amount, &payerAccount, &payerBik, &payerCorr, &recipientBik, &recipientCorr,
               &recipientAccount});
    sameWidth({&summa_, &plat_s_, &plat_bik_, &plat_ks_, &pol_bik_, &pol_ks_, &pol_s_});
    for (QWidget* right : std::initializer_list<QWidget*>{
             &amount, &payerAccount, &payerBik, &payerCorr, &recipientBik, &recipientCorr,
             &recipientAccount, &summa_, &plat_s_, &plat_bik_, &plat_ks_, &pol_bik_, &pol_ks_,
             &pol_s_, &pkod_})
        framework::setComment(*right, "h+");

    // The codes under the recipient: three pairs, as the blank stacks them.
    QLabel& kind = label("Вид опл");
    QLabel& purpose = label("Н. пл.");
    QLabel& code = label("Код");
    QLabel& term = label("Срок");
    QLabel& queue = label("Очер.");
    QLabel& reserve = label("Рез.");
    // The tax rows and the purpose begin where the codes do.
    QLabel& budgetCode = label("КБК");
    QLabel& taxPeriod = label("Перио");
    QLabel& purposeLabel = label("Назначение");
    sameWidth({&kind, &purpose, &code, &budgetCode, &taxPeriod, &purposeLabel});
    sameWidth({&term, &queue, &reserve});
    sameWidth({&v_pl_, &naz_pl_, &kodd_});
    sameWidth({&srok_, &ocher_, &rez_});

    QLabel& title = label("Платежное поручение N");
    QFont bold = title.font();
    bold.setBold(true);
    title.setFont(bold);
    sod_plat_.setFixedHeight(QFontMetrics(sod_plat_.font()).lineSpacing() * 4 + 12);
    framework::setComment(sod_plat_, "h:v:");

    for (auto [text, box] :
         std::initializer_list<std::pair<QLabel*, QWidget*>>{{&title, &nomd_},
                                                             {&payerInn, &plat_inn_},
                                                             {&payerBank, &plat_b_},
                                                             {&payerCentre, &plat_rkc_},
                                                             {&recipientBank, &pol_b_},
                                                             {&recipientCentre, &pol_rkc_},
                                                             {&recipientInn, &pol_inn_},
                                                             {&amount, &summa_},
                                                             {&payerAccount, &plat_s_},
                                                             {&payerBik, &plat_bik_},
                                                             {&payerCorr, &plat_ks_},
                                                             {&recipientBik, &pol_bik_},
                                                             {&recipientCorr, &pol_ks_},
                                                             {&recipientAccount, &pol_s_},
                                                             {&kind, &v_pl_},
                                                             {&purpose, &naz_pl_},
                                                             {&code, &kodd_},
                                                             {&term, &srok_},
                                                             {&queue, &ocher_},
                                                             {&reserve, &rez_},
                                                             {&budgetCode, &kbk_},
                                                             {&taxPeriod, &nper_},
                                                             {&purposeLabel, &sod_plat_}})
        text->setBuddy(box);

    // The recipient's name stands as wide as the payer's.
    const int rightPart =
        amount.minimumWidth() + framework::ArrangeOptions{}.spacing + summa_.minimumWidth();
    arrange(Column{
        Row{title, nomd_, "от", data_, vid_plat_, Stretch{}, pkod_},
        Gap{4},
        Row{payerInn, plat_inn_, "КПП", plat_kpp_, Stretch{}, amount, summa_},
        Row{payer_, plat_, payerAccount, plat_s_},
        Row{payerBank, plat_b_, payerBik, plat_bik_},
        Row{payerCentre, plat_rkc_, payerCorr, plat_ks_},
        Gap{4},
        Row{recipientBank, pol_b_, recipientBik, pol_bik_},
        Row{recipientCentre, pol_rkc_, recipientCorr, pol_ks_},
        Row{recipientInn, pol_inn_, "КПП", pol_kpp_, Stretch{}, recipientAccount, pol_s_},
        Row{recipient_, pol_, Gap{rightPart + framework::ArrangeOptions{}.spacing}},
        Gap{4},
        Row{kind, v_pl_, term, srok_, Stretch{}},
        Row{purpose, naz_pl_, queue, ocher_, Stretch{}},
        Row{code, kodd_, reserve, rez_, Stretch{}},
        // The tax fields of the blank's one line, in two rows here, so that
        // the form fits a window of 1024 points.
        Row{budgetCode, kbk_, "ОКАТО", okato_, "Основ", op_, Stretch{}},
        Row{taxPeriod, nper_, "Номер", pnd_, "Дата", pdd_, "Тип пл", tpl_, Stretch{}},
        Row{purposeLabel, sod_plat_},
    });
}

}  // namespace plat::documents::orders
