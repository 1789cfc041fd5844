#include "editors/contact_order.h"

#include <deque>

namespace radio {

namespace {

/// Counts the marked positions below a given one in logarithmic time.
class MarkedPositions {
public:
    explicit MarkedPositions(qsizetype size) : m_sums(size + 1) {}

    void mark(int position)
    {
        for (int i = position + 1; i < std::ssize(m_sums); i += i & -i)
            ++m_sums[i];
    }

    int below(int position) const
    {
        int count = 0;
        for (int i = position; i > 0; i -= i & -i)
            count += m_sums[i];
        return count;
    }

private:
    std::vector<int> m_sums;
};

struct Named {
    QStringView name;
    int row;
};

} // namespace

// Each pass of an exchange sort that places a smaller name takes the first of the equal names that stand
// before it and drops that one in its place. So the equal names form a queue, which they join in table order
// and which every smaller name turns by one.
std::vector<int> contactsByName(const DataSet& data)
{
    std::vector<Named> contacts;
    data.Contacts.forEachUsed([&](int row, const ContactData& contact) {
        if (const QStringView name = contact.Name.view(); !name.isEmpty())
            contacts.push_back({name, row});
    });
    std::ranges::stable_sort(contacts, std::less<>(), &Named::name);

    std::vector<int> rows;
    MarkedPositions smaller(data.Contacts.size());
    std::deque<int> queue;
    for (auto contact = contacts.begin(); contact != contacts.end(); ++contact) {
        const auto next = contact + 1;
        const bool endsRun = next == contacts.end() || next->name != contact->name;
        queue.push_back(contact->row);
        const int passed =
            smaller.below(endsRun ? data.Contacts.size() : next->row) - smaller.below(contact->row);
        for (auto turns = passed % std::ssize(queue); turns > 0; --turns) {
            queue.push_back(queue.front());
            queue.pop_front();
        }
        for (; endsRun && !queue.empty(); queue.pop_front()) {
            rows.push_back(queue.front());
            smaller.mark(queue.front());
        }
    }
    return rows;
}

} // namespace radio
